import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A card of the own power-up bar, pressable as a whole: the tile, its level and the price of the
// next power-up in embers. Faded while it can't be bought.
PowerUpButton {
    id: button
    implicitWidth: 94
    implicitHeight: 88
    pressMs: Theme.pressMs

    TowerPowerUpElementView {
        id: card
        objectName: "card"
        anchors.fill: parent
        opacity: card.available ? 1 : 0.45

        // The tile is square, as its quality frame is, with the level on its lower edge; the
        // price stands below it, clear of the level.
        Item {
            id: tile
            width: 60
            height: 60
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius / 2
                color: Theme.slateLight
                border.color: Theme.outline
                border.width: Theme.outlineWidth / 1.5
            }
            Sprite {
                anchors.fill: parent
                address: card.frame
            }
            Sprite {
                width: 36
                height: 36
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3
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
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.spacing
            height: 26
            radius: height / 2
            color: Theme.peat
            border.color: card.available ? Theme.lantern : Theme.outline
            border.width: Theme.outlineWidth / 1.5

            Row {
                anchors.centerIn: parent
                spacing: 2
                Sprite {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    address: "Sprites/Items/coin"
                    visible: card.price !== "Max."
                }
                GameText {
                    gameText: card.price
                    font.pixelSize: Theme.textSmall
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
