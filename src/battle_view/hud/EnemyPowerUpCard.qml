import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A card of the opponent's bar: the tile and its power-up level, small.
TowersEnemyPowerUpElementView {
    id: card
    implicitWidth: 60
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.slate
        border.color: Theme.outline
        border.width: Theme.outlineWidth / 1.5
    }
    Sprite {
        anchors.fill: parent
        address: card.frame
    }
    Sprite {
        width: parent.width * 0.6
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        address: card.icon
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        gameText: card.level
        font.pixelSize: Theme.textSmall
        font.bold: true
        style: Text.Outline
        styleColor: Theme.outline
    }
}
