import QtQuick
import Brindlemoor.Ui

// Another game of ours: its emblem and its name, pressed to learn more.
OurGamesPopup {
    id: ours
    anchors.fill: parent

    PopupPanel {
        motion: ours
        titleKey: "popup.ourgames.title"

        ButtonView {
            objectName: "lantern_fox"
            width: parent.width
            height: 200
            pressedScale: 0.96
            pressMs: Theme.pressMs

            Panel {
                anchors.fill: parent
                deep: true
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap
                Sprite {
                    address: "Ui/lantern-fox"
                    width: 140
                    height: 140
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    textKey: "popup.ourgames.lanternfox.title"
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    color: Theme.lantern
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        actions: GameButton {
            objectName: "close"
            width: parent.width
            primary: false
            textKey: "popup.ourgames.lanternfox.button.cancel"
        }
    }
}
