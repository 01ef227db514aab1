import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The watch chest: how many to open at once, one fewer, one more or as many as the runes pay for,
// the runes that takes against the runes held, and the button that opens them. It takes no tap
// while it closes.
CardsChestPopup {
    id: popup
    anchors.fill: parent
    errorColor: Theme.ember

    component StepButton: ButtonView {
        id: step
        property string icon
        width: 64
        height: 64
        pressMs: Theme.pressMs
        opacity: interactable ? 1 : 0.45
        Sprite {
            anchors.fill: parent
            address: step.icon
        }
    }

    PopupPanel {
        motion: popup
        titleKey: "mainmenu.popup.coop_chest.title"
        enabled: !popup.closing

        Item {
            width: parent.width
            height: 150
            Sprite {
                id: chest
                width: 150
                height: 150
                anchors.centerIn: parent
                address: "Sprites/Chests/coop"
            }
        }
        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textKey: "mainmenu.popup.coop_chest.action_title"
            color: Theme.textDim
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall
        }
        Row {
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            spacing: Theme.spacing

            StepButton {
                objectName: "chest.remove"
                icon: "Ui/minus"
                interactable: popup.canRemove
                anchors.verticalCenter: parent.verticalCenter
            }
            Panel {
                deep: true
                width: 132
                height: 64
                GameText {
                    objectName: "chest.amount"
                    anchors.centerIn: parent
                    gameText: popup.chestText
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    color: Theme.lantern
                }
            }
            StepButton {
                objectName: "chest.add"
                icon: "Ui/plus"
                interactable: popup.canAdd
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                width: Theme.spacing
                height: 1
            }
            GameButton {
                objectName: "chest.addAll"
                width: 120
                primary: false
                textKey: "mainmenu.popup.coop_chest.button.all"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // One notch a chest, full at the most that open at once.
        Item {
            width: parent.width
            height: 20
            ProgressBar {
                objectName: "chest.fill"
                anchors.fill: parent
                showText: false
                value: popup.fill
                maxValue: 1
            }
            Repeater {
                model: 9
                Rectangle {
                    required property int index
                    x: (index + 1) * (parent ? parent.width : 0) / 10 - width / 2
                    y: Theme.outlineWidth
                    width: 2
                    height: 20 - Theme.outlineWidth * 2
                    color: Theme.outline
                    opacity: 0.6
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            spacing: Theme.spacing
            Sprite {
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                address: "Sprites/Items/card"
            }
            GameText {
                objectName: "chest.cards"
                anchors.verticalCenter: parent.verticalCenter
                rich: true
                gameText: popup.cardsText
                font.pixelSize: Theme.textTitle
                font.bold: true
            }
        }

        actions: GameButton {
            objectName: "chest.buy"
            width: parent ? parent.width : 0
            textKey: "mainmenu.popup.coop_chest.button.open"
            icon: "Sprites/Items/card"
        }
    }
}
