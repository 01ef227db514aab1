import QtQuick
import Brindlemoor.Ui

// An amount with its item's icon, in a pill: the player's money, tickets, experience.
Item {
    id: counter
    property string icon
    property string gameText: "0"

    implicitWidth: Math.max(112, amount.implicitWidth + 64 + Theme.gap)
    implicitHeight: Theme.touchTarget + 4

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: height / 2
        radius: height / 2
        color: Theme.peat
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
    Sprite {
        address: counter.icon
        width: counter.height
        height: counter.height
    }
    GameText {
        id: amount
        gameText: counter.gameText
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: counter.height + Theme.spacing / 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        font.bold: true
        horizontalAlignment: Text.AlignRight
    }
}
