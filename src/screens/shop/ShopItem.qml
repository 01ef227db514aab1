import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// One offer: its picture on a card, its name and amount, and its price on the pill below. The
// whole card is its buy button; an offer that can't be bought is faded.
ShopItemView {
    id: item
    width: 150
    height: 220
    opacity: item.available ? 1 : item.disabledAlpha

    ButtonView {
        id: buy
        objectName: "buy"
        anchors.fill: parent
        pressedScale: 0.95
        onPressedChanged: if (buy.pressed) coins.press()

        Panel {
            anchors.fill: parent
            anchors.bottomMargin: 22
            padding: Theme.spacing
        }
        // A tower's frame tells its quality by its shape as well as its colour.
        Sprite {
            visible: item.towerFrame.length > 0
            address: item.towerFrame
            anchors.fill: parent
            anchors.bottomMargin: 22
        }
        Sprite {
            id: picture
            address: item.icon
            width: 96
            height: 96
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
        }
        // What the offer gives flies from its picture.
        CoinSourceView {
            id: coins
            objectName: "coins"
            anchors.fill: picture
        }
        GameText {
            objectName: "amount"
            gameText: item.amount
            anchors.right: picture.right
            anchors.bottom: picture.bottom
            font.pixelSize: Theme.textSmall
            font.bold: true
            style: Text.Outline
            styleColor: Theme.outline
        }
        GameText {
            objectName: "title"
            gameText: item.title
            width: parent.width - Theme.gap
            height: 48
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: picture.bottom
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 13
        }
        Rectangle {
            width: parent.width - Theme.spacing * 2
            height: 46
            radius: height / 2
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            color: item.available ? Theme.lantern : Theme.slateLight
            border.color: Theme.outline
            border.width: Theme.outlineWidth

            GameText {
                objectName: "price"
                gameText: item.price
                rich: true
                anchors.centerIn: parent
                width: parent.width - Theme.gap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSmall
                font.bold: true
                color: item.available ? Theme.textOnLantern : Theme.text
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
        }
    }
}
