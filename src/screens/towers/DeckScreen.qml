import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The deck tab: the five decks, the selected deck's five slots and the crit power on top; the
// collection below, or the picked stone while it waits for a slot.
DeckView {
    id: deck
    anchors.fill: parent

    Column {
        id: top
        width: parent.width - Theme.margin * 2
        x: Theme.margin
        y: Theme.spacing
        spacing: Theme.spacing

        Row {
            objectName: "deck.tabs"
            spacing: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            DeckTab { index: 0; current: deck.selectedDeck === 0 }
            DeckTab { index: 1; current: deck.selectedDeck === 1 }
            DeckTab { index: 2; current: deck.selectedDeck === 2 }
            DeckTab { index: 3; current: deck.selectedDeck === 3 }
            DeckTab { index: 4; current: deck.selectedDeck === 4 }
        }
        Panel {
            width: parent.width
            height: 132
            padding: Theme.spacing
            Row {
                anchors.centerIn: parent
                spacing: Theme.spacing
                Repeater {
                    model: 5
                    ButtonView {
                        required property int index
                        // With nothing picked, a tap describes the slot's tower in full, or
                        // only its name, card and lore.
                        property bool detailedDescription: true
                        objectName: "deck.slot." + index
                        width: 84
                        height: 112
                        pressedScale: 0.94
                        // Turns over when another tower takes the slot, or its card a level.
                        TowerSetElement {
                            objectName: "deck.card." + parent.index
                            width: 84
                            height: 112
                            updateIconWithAnimation: true
                            enabled: false   // the slot takes the press
                        }
                    }
                }
            }
        }
        GameText {
            objectName: "deck.crit"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            gameText: deck.critText
            font.pixelSize: Theme.textSmall
            color: Theme.lantern
        }
    }

    // A sunken well for the collection and the pick, over the menu's backdrop.
    Panel {
        deep: true
        anchors.top: top.bottom
        anchors.topMargin: Theme.spacing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
        x: Theme.spacing
        width: parent.width - Theme.spacing * 2
    }

    Flickable {
        id: collection
        objectName: "collection"
        visible: !deck.selecting
        anchors.top: top.bottom
        anchors.topMargin: Theme.spacing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 2
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: lists.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: lists
            x: Theme.margin
            y: Theme.spacing
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            GameText {
                textKey: "window.deck.collection"
                font.pixelSize: Theme.textBody
                font.bold: true
            }
            Flow {
                objectName: "collection.opened"
                width: parent.width
                spacing: Theme.spacing
            }
            GameText {
                objectName: "collection.closed.title"
                visible: deck.closedTitleShown
                textKey: "window.deck.closed"
                font.pixelSize: Theme.textBody
                font.bold: true
                color: Theme.textDim
            }
            Flow {
                objectName: "collection.closed"
                width: parent.width
                spacing: Theme.spacing
            }
        }
    }

    Column {
        objectName: "select"
        visible: deck.selecting
        anchors.top: top.bottom
        anchors.topMargin: Theme.margin
        width: parent.width
        spacing: Theme.gap
        TowerCard {
            objectName: "select.card"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 206
        }
        GameText {
            objectName: "select.hint"
            textKey: "window.deck.select.hint"
            width: parent.width - Theme.margin * 2
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
        GameButton {
            objectName: "select.close"
            primary: false
            textKey: "window.deck.select.cancel"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
