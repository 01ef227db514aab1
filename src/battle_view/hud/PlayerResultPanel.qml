import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// One player's panel of a duel's results: the victory or defeat banner with its title, the
// nickname, the experience, the win rate and the deck.
PlayerInfoResultView {
    id: panel
    implicitWidth: 460
    implicitHeight: 232
    battleType: 1

    Sprite {
        id: banner
        width: 300
        height: 64
        anchors.horizontalCenter: parent.horizontalCenter
        visible: panel.title.length > 0
        address: panel.isWinner ? "Hud/banner-win" : "Hud/banner-loss"
        GameText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            gameText: panel.title
            font.bold: true
            color: panel.isWinner ? Theme.textOnLantern : Theme.text
        }
    }
    Item {
        id: line
        anchors.top: banner.bottom
        anchors.topMargin: Theme.spacing
        width: parent.width
        height: 34
        GameText {
            width: parent.width - stats.width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            gameText: panel.playerName
            font.bold: true
        }
        Row {
            id: stats
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing
            Sprite {
                width: 26
                height: 26
                address: "Sprites/Items/experience"
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                gameText: panel.exp
                font.pixelSize: Theme.textSmall
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                gameText: panel.winPercentage
                font.pixelSize: Theme.textSmall
                color: Theme.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Row {
        anchors.top: line.bottom
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing
        Repeater {
            model: 5
            TowerSetElement {
                width: 82
                height: 100
            }
        }
    }
}
