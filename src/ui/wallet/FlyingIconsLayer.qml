import QtQuick

// Above every screen and dialog: where money flies to its counters.
Item {
    anchors.fill: parent
    z: 100
}
