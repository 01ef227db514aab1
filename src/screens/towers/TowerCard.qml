import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A tower's card: the stone in its quality frame, the level below, and the copies bar. Pressing
// it opens the tower's description. Its pictures are drawn beside the game, so that a whole
// collection of cards comes up within a frame.
TowerCardView {
    id: card
    width: 114
    height: 162
    property bool showBar: true

    ButtonView {
        objectName: "select"
        anchors.fill: parent
        pressedScale: 0.94

        Sprite {
            id: frame
            address: card.frameAddress
            asynchronous: true
            width: parent.width
            height: width
            fillMode: Image.Stretch
        }
        Sprite {
            address: card.iconAddress
            asynchronous: true
            width: parent.width * 0.62
            height: width
            anchors.centerIn: frame
            opacity: card.owned ? 1 : 0.45
        }
        Sprite {
            objectName: "upgradeArrow"
            visible: card.upgradeArrow
            address: "Ui/upgrade-arrow"
            asynchronous: true
            width: 36
            height: 36
            anchors.top: parent.top
            anchors.right: parent.right
        }
        GameText {
            objectName: "level"
            y: frame.height + 2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            gameText: card.levelText
            font.pixelSize: Theme.textSmall
            color: card.owned ? Theme.text : Theme.textDim
        }
        ProgressBar {
            objectName: "expBar"
            visible: card.showBar && card.owned
            y: frame.height + 24
            width: parent.width
            height: 20
            showText: false
            value: card.atTop ? 1 : card.exp
            maxValue: card.atTop ? 1 : card.maxExp
        }
        GameText {
            visible: card.showBar && card.owned
            y: frame.height + 24
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignHCenter
            gameText: card.atTop ? "Max." : card.exp + "/" + card.maxExp
            font.pixelSize: 14
            font.bold: true
            style: Text.Outline
            styleColor: Theme.outline
        }
    }
}
