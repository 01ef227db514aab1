import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// One step of a track: its reward with the experience it needs, then the bar to the next step.
// A reward not yet reached is faded.
BattlePassRewardView {
    id: cell
    width: parent ? parent.width : 200
    height: 120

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
            address: cell.icon
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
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
    ProgressBar {
        objectName: "bar"
        visible: cell.barActive
        showText: false
        width: 18
        height: cell.lootActive ? 40 : cell.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        rotation: 180
        value: Math.max(0, Math.min(1, cell.barValue))
        maxValue: 1
    }
}
