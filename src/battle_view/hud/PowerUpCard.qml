import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A card of the own power-up bar, pressable as a whole: the tile, its level and the price of the
// next power-up in embers. Faded while it can't be bought.
PowerUpButton {
    id: button
    implicitWidth: 96
    implicitHeight: 118
    pressMs: Theme.pressMs

    TowerPowerUpElementView {
        id: card
        objectName: "card"
        anchors.fill: parent
        opacity: card.available ? 1 : 0.45

        // The tile stands upright, in its quality's frame, as tall as the card; the price's tag
        // hangs over its foot.
        Item {
            id: tile
            height: parent.height
            width: Math.min(parent.width, height * 0.75)
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: Theme.radius / 2
                color: Theme.slateLight
            }
            Sprite {
                anchors.fill: parent
                address: card.frame
            }
            Sprite {   // above the level, clear of it
                width: Math.min(tile.width - Theme.gap, tile.height - 28 - level.height)
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                address: card.icon
            }
            GameText {
                id: level
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28   // over the tag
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
            height: 28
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
