import QtQuick
import Brindlemoor.Ui

// A raised slate panel for grouping; content goes inside its padding.
Item {
    id: panel
    default property alias content: inner.data
    property real padding: Theme.gap
    property bool deep: false   // a sunken well rather than a raised panel

    Frame {
        anchors.fill: parent
        address: panel.deep ? "Ui/panel-deep" : "Ui/panel"
        border: 26
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
