import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The player's strip under their board: name, the embers in hand (what the build button and the
// power-up cards are paid with) and lives.
Item {
    anchors.fill: parent

    PlayerInfoView {
        id: info
        isEnemy: false
        width: embers.x - Theme.gap
        height: parent.height
        GameText {
            anchors.fill: parent
            gameText: info.nickname
            font.bold: true
        }
    }
    MoneyCounter {
        id: embers
        objectName: "hud.own.embers"
        itemId: "item.coin"
        iconAddress: "Sprites/Items/coin"
        // Every kill pays: the count shows what is in hand at once, not a count-up behind it.
        animated: false
        flyingDestination: false
        height: 40
        width: 120
        anchors.right: lives.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
    LivesPanel {
        id: lives
        isEnemy: false
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
