import QtQuick
import Brindlemoor.Ui

// One deck's tab: its number, lit and underlined while it is the deck in use; greyed when there is
// no such deck.
ButtonView {
    id: tab
    property int index
    property bool current
    objectName: "deck.tab." + index
    width: 64
    height: Theme.touchTarget
    opacity: interactable ? 1 : 0.45
    Frame {
        anchors.fill: parent
        address: tab.current ? "Ui/tab-current" : "Ui/tab"
        border: 18
    }
    GameText {
        anchors.centerIn: parent
        gameText: String(tab.index + 1)
        font.bold: tab.current
        color: tab.current ? Theme.lantern : Theme.textDim
    }
    // Not told by colour alone: the deck in use is underlined.
    Rectangle {
        visible: tab.current
        width: 24
        height: 4
        radius: 2
        color: Theme.lantern
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
