import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The watch chest on the battle tab: the chest, and the runes gathered towards the next one as a
// bar; it glows once a chest can be opened. A tap opens the chest's dialog.
ButtonView {
    id: button
    objectName: "cardsChest"
    width: 280
    height: 220
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -30   // clear of the ways into a battle below
    pressMs: Theme.pressMs
    pressedScale: 0.95
    onPressedChanged: if (button.pressed) coins.press()

    Panel {
        anchors.fill: parent
    }
    // A halo, lit once the runes pay for a chest
    Item {
        anchors.centerIn: chest
        width: 156
        height: 156
        visible: progress.requiredAmount > 0 && progress.shownAmount >= progress.requiredAmount
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.lantern
            opacity: 0.1
        }
        Rectangle {
            anchors.centerIn: parent
            width: 118
            height: 118
            radius: width / 2
            color: Theme.lantern
            opacity: 0.16
        }
    }
    // What the chest's dialog gives flies from the chest.
    CoinSourceView {
        id: coins
        objectName: "coins"
        anchors.fill: chest
    }
    Sprite {
        id: chest
        width: 120
        height: 120
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing
        address: "Sprites/Chests/coop"
    }
    GameText {
        id: name
        anchors.top: chest.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        anchors.topMargin: 0
        horizontalAlignment: Text.AlignHCenter
        textKey: "mainmenu.button.coop.chest"
        font.bold: true
        color: Theme.lantern
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
    }
    Row {
        anchors.top: name.bottom
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing

        CardsChestProgressView {
            id: progress
            objectName: "cardsChest.progress"
            itemId: "item.card"
            flyingDestination: true
            icon: rune
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            Sprite {
                id: rune
                anchors.fill: parent
                address: "Sprites/Items/card"
            }
        }
        ProgressBar {
            width: 190
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            value: progress.shownAmount
            maxValue: progress.requiredAmount
            displayType: 2   // value/max
        }
    }
}
