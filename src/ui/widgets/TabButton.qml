import QtQuick
import QtQuick.Layouts
import Brindlemoor.Ui

// One tab of a tab bar: an icon over a label, lit when it is the current one.
ButtonView {
    id: tab
    property alias textKey: label.textKey
    property alias gameText: label.gameText
    property string icon
    property bool current: false

    implicitHeight: 88
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100   // the same for every tab, so they share the row evenly
    pressedScale: 0.94
    pressMs: Theme.pressMs

    Frame {
        anchors.fill: parent
        anchors.topMargin: tab.current ? 0 : 8
        address: tab.current ? "Ui/tab-current" : "Ui/tab"
        border: 20
    }
    Sprite {
        id: glyph
        address: tab.icon
        // The tabs' pictures keep a margin of their own: drawn this large, they read at a glance.
        width: tab.current ? 50 : 44
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: tab.current ? 4 : 11
        opacity: tab.current ? 1 : 0.75
    }
    GameText {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        font.bold: tab.current
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: tab.current ? Theme.lantern : Theme.textDim
    }
}
