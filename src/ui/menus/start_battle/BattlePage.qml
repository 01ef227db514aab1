import QtQuick
import Brindlemoor.Ui

// The battle tab's ways into a battle: a duel, a night watch with a partner, and the fixed room
// for two devices side by side; the settings in the top left corner.
Item {
    id: page
    anchors.fill: parent

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent.width - Theme.margin * 2, 420)
        spacing: Theme.gap

        StartBattleButton {
            id: pvp
            objectName: "start.pvp"
            battleType: 1   // a duel
            width: parent.width
            height: 88
            pressMs: Theme.pressMs

            Frame {
                anchors.fill: parent
                address: "Ui/button-primary"
                border: 22
            }
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                spacing: Theme.gap
                Sprite {
                    address: "Ui/duel"
                    width: 52
                    height: 52
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    textKey: "mainmenu.button.pvp"
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    color: Theme.textOnLantern
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            // Where the menu tutorial's hand taps: from above, down onto the button's middle.
            FingerPointerTargetView {
                step: 21   // BattleTutorialStep.StartPvpButtonTutorial
                pointerRotation: 160
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 1
                height: 1
            }
        }
        StartBattleButton {
            objectName: "start.coop"
            battleType: 2   // co-op
            width: parent.width
            height: 88
            pressMs: Theme.pressMs

            Frame {
                anchors.fill: parent
                address: "Sprites/Buttons/positive"
                border: 22
            }
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                spacing: Theme.gap
                Sprite {
                    address: "Ui/watch"
                    width: 52
                    height: 52
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    textKey: "mainmenu.button.coop"
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        ConnectToFriendButton {
            objectName: "start.fixed_room"
            width: parent.width
            height: 64
            pressMs: Theme.pressMs

            Frame {
                anchors.fill: parent
                address: "Ui/button-secondary"
                border: 22
            }
            GameText {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                textKey: "window.button.friend_room"
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall
            }
        }
    }
    // Over the buttons, hidden until the menu tutorial points.
    FingerPointer {
        objectName: "start.pointer"
        z: 1
    }
    SettingsButton {
        objectName: "settings"
        anchors.top: parent.top
        anchors.left: parent.left   // the language stands in the other corner
        anchors.margins: Theme.gap
        width: 64
        height: 64
        pressMs: Theme.pressMs

        Sprite {
            anchors.fill: parent
            address: "Ui/settings"
        }
    }
}
