import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// One step of a track: its reward with the experience it needs, then the bar to the next step.
// A reward not yet reached is faded; one taken wears a tick.
BattlePassRewardView {
    id: cell
    width: parent ? parent.width : 200
    height: cell.lootActive ? 120 : 40

    ButtonView {
        objectName: "reward"
        visible: cell.lootActive
        width: parent.width
        height: 80
        pressedScale: 0.95
        opacity: cell.rewardActive ? 1 : 0.45

        Panel {
            anchors.fill: parent
            padding: Theme.spacing
        }
        Sprite {
            id: lootIcon
            address: cell.icon
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
        }
        GameText {
            objectName: "amount"
            visible: cell.amount.length > 0
            gameText: cell.amount
            anchors.left: lootIcon.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: lootIcon.verticalCenter
            font.pixelSize: Theme.textBody
            font.bold: true
            color: Theme.lantern
        }
        Sprite {
            objectName: "taken"
            visible: cell.taken
            address: "Ui/taken"
            width: 32
            height: 32
            x: lootIcon.x + lootIcon.width - width / 2
            y: lootIcon.y + lootIcon.height - height + 4
        }
        Row {
            spacing: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter

            Sprite {
                address: "Sprites/Items/experience"
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                objectName: "exp"
                gameText: cell.neededExp
                font.pixelSize: Theme.textSmall
                font.bold: true
            }
        }
    }
    // The way to the next step, filling downward.
    Rectangle {
        id: bar
        objectName: "bar"
        readonly property real fraction: Math.max(0, Math.min(1, cell.barValue))
        visible: cell.barActive
        width: 16
        height: cell.height - (cell.lootActive ? 80 : 0)
        radius: width / 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: Theme.peat
        border.color: Theme.outline
        border.width: Theme.outlineWidth

        Rectangle {
            x: Theme.outlineWidth
            y: Theme.outlineWidth
            width: parent.width - Theme.outlineWidth * 2
            height: (parent.height - Theme.outlineWidth * 2) * bar.fraction
            radius: width / 2
            color: bar.fraction >= 1 ? Theme.moss : Theme.heather
        }
    }
    // Where the player stands: their experience, at the front of the bar they are walking.
    Rectangle {
        objectName: "standing"
        visible: cell.standing.length > 0 && bar.visible
        width: standingText.implicitWidth + Theme.gap
        height: 26
        radius: height / 2
        anchors.left: bar.right
        anchors.leftMargin: Theme.spacing
        // Kept within the bar's span: at either end it would be cut by the list's edge.
        y: Math.max(bar.y, Math.min(bar.y + bar.height - height,
                                    bar.y + Theme.outlineWidth
                                    + (bar.height - Theme.outlineWidth * 2) * bar.fraction
                                    - height / 2))
        color: Theme.lantern
        border.color: Theme.outline
        border.width: Theme.outlineWidth

        GameText {
            id: standingText
            anchors.centerIn: parent
            gameText: cell.standing
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.textOnLantern
        }
    }
}
