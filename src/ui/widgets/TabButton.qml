import QtQuick
import Brindlemoor.Ui

// One tab of a tab bar: an icon over a label, lit when it is the current one.
ButtonView {
    id: tab
    property alias textKey: label.textKey
    property alias gameText: label.gameText
    property string icon
    property bool current: false

    implicitHeight: 88
    // An even share of its bar's row and the whole height of it, its edges on whole pixels as a
    // row layout would put them
    readonly property int tabIndex: {
        const tabs = parent ? parent.children : []
        for (let i = 0; i < tabs.length; ++i)
            if (tabs[i] === tab)
                return i
        return 0
    }
    readonly property real share: parent
        ? (parent.width - Theme.spacing * (parent.children.length - 1)) / parent.children.length
        : 0
    x: Math.round(tabIndex * (share + Theme.spacing))
    width: Math.round(tabIndex * (share + Theme.spacing) + share) - x
    height: parent ? parent.height : implicitHeight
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
