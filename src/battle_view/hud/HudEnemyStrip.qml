import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The opponent's strip over their board: name, lives, their deck with its power-up levels, and
// the leave button at the corner.
Item {
    anchors.fill: parent

    Column {
        id: who
        width: parent.width - deck.width - leave.width - Theme.spacing * 2
        anchors.verticalCenter: parent.verticalCenter
        PlayerInfoView {
            id: info
            isEnemy: true
            width: parent.width
            height: 26
            GameText {
                anchors.fill: parent
                gameText: info.nickname
                font.pixelSize: Theme.textSmall
                font.bold: true
                color: Theme.textDim
            }
        }
        LivesPanel {
            isEnemy: true
            stoneWidth: 14
            height: 24
        }
    }
    Row {
        id: deck
        anchors.right: leave.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: 5
            EnemyPowerUpCard {
                width: 46
                height: 52
            }
        }
    }
    GameButton {
        id: leave
        objectName: "hud.leave"
        primary: false
        icon: "Hud/leave"
        width: Theme.touchTarget
        height: Theme.touchTarget
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
