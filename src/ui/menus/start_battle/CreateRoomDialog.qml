import QtQuick
import Brindlemoor.Ui

// Waiting in a room of one's own: the code to give a friend, large, and a way to give up.
CreateRoomPopupView {
    id: room
    anchors.fill: parent

    PopupPanel {
        motion: room
        titleKey: "mainmenu.popup.start_battle.create_connect.title"
        closeShown: false
        backdropCloses: false

        GameText {
            width: parent.width
            textKey: "mainmenu.popup.start_battle.send_code"
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
        }
        Panel {
            deep: true
            width: parent.width
            height: 96
            GameText {
                objectName: "code"
                anchors.fill: parent
                gameText: room.code
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textTitle * 1.4
                font.bold: true
                font.letterSpacing: 8
                color: Theme.lantern
            }
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        actions: GameButton {
            objectName: "cancel"
            width: parent.width
            primary: false
            textKey: "common.cancel"
        }
    }
}
