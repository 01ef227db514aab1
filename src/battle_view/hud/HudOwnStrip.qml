import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The player's strip under their board: name and lives.
Item {
    anchors.fill: parent

    PlayerInfoView {
        id: info
        isEnemy: false
        width: parent.width - lives.width - Theme.gap
        height: parent.height
        GameText {
            anchors.fill: parent
            gameText: info.nickname
            font.bold: true
        }
    }
    LivesPanel {
        id: lives
        isEnemy: false
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
