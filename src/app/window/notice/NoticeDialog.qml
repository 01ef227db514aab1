import QtQuick
import Brindlemoor.Ui

// A message for the player that needs no choice: something went wrong, and what was done about it.
DialogFrame {
    id: notice
    property string body

    GameText {
        gameText: notice.body
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textBody
        lineHeight: 1.15
    }
    buttons: GameButton {
        objectName: "ok"
        textKey: "common.ok"
        width: 200
    }
}
