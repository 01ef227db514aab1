import QtQuick
import Brindlemoor.Ui

// A picture by address, filling its box and keeping its shape.
IconView {
    id: view
    implicitWidth: 64
    implicitHeight: 64

    Sprite {
        anchors.fill: parent
        address: view.icon
    }
}
