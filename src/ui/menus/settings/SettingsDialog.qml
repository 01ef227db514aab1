import QtQuick
import Brindlemoor.Ui

// The settings: who is playing, the three switches, the language, the paid reset of the battle
// record, and the ways to help and other games.
SettingsPopup {
    id: settings
    anchors.fill: parent

    component SettingRow: Item {
        id: row
        property alias textKey: label.textKey
        property real controlWidth: 112   // a switch's
        default property alias control: place.data
        width: parent ? parent.width : 0
        height: Theme.touchTarget + Theme.spacing

        GameText {
            id: label
            anchors.left: parent.left
            anchors.right: place.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall
        }
        // The control stands at its right end.
        Item {
            id: place
            anchors.right: parent.right
            width: row.controlWidth
            height: parent.height
        }
    }

    PopupPanel {
        motion: settings
        titleKey: "mainmenu.popup.settings.title"

        Panel {
            deep: true
            visible: settings.nickname.length > 0   // a new player has chosen none yet
            width: parent.width
            height: 64
            GameText {
                objectName: "nickname"
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                gameText: settings.nickname
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                color: Theme.lantern
            }
        }
        SettingRow {
            textKey: "mainmenu.popup.settings.sound"
            Switch {
                objectName: "switch.sound"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        SettingRow {
            textKey: "mainmenu.popup.settings.music"
            Switch {
                objectName: "switch.music"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        SettingRow {
            textKey: "mainmenu.popup.settings.personal_ads"
            Switch {
                objectName: "switch.ads"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        SettingRow {
            textKey: "mainmenu.popup.settings.language"
            controlWidth: 180
            ChangeLanguageButton {
                objectName: "language"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 180
                height: Theme.touchTarget + Theme.spacing
                pressMs: Theme.pressMs
                Frame {
                    anchors.fill: parent
                    address: "Ui/button-secondary"
                    border: 22
                }
                GameText {
                    anchors.fill: parent
                    anchors.bottomMargin: 4
                    textKey: "window.settings.language.current"
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                }
            }
        }
        SettingRow {
            textKey: "mainmenu.popup.settings.reset_progress"
            controlWidth: 240
            ResetProgressButton {
                id: reset
                objectName: "resetProgress"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 240
                height: Theme.touchTarget + Theme.spacing
                pressMs: Theme.pressMs
                Frame {
                    anchors.fill: parent
                    address: reset.interactable ? "Ui/button-secondary" : "Ui/button-disabled"
                    border: 22
                }
                // "Reset" and the price, which turns red while it can't be paid
                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    spacing: Theme.spacing
                    GameText {
                        textKey: "mainmenu.popup.settings.reset_progress.button"
                        font.bold: true
                        color: reset.interactable ? Theme.text : Theme.textDim
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    GameText {
                        objectName: "resetProgress.price"
                        rich: true
                        gameText: reset.text
                        font.bold: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        actions: Row {
            width: parent.width
            spacing: Theme.spacing
            GameButton {
                objectName: "help"
                width: (parent.width - Theme.spacing) / 2
                primary: false
                textKey: "mainmenu.popup.settings.button.help"
            }
            GameButton {
                objectName: "our_games"
                width: (parent.width - Theme.spacing) / 2
                primary: false
                textKey: "mainmenu.popup.settings.button.our_games"
            }
        }
    }
}
