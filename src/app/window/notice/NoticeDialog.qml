import QtQuick
import Brindlemoor.Ui

// A message for the player that needs no choice, before the game is there to queue it: something
// went wrong, and what was done about it.
QuarnPopupBase {
    id: notice
    property alias titleText: panel.titleText
    property string body

    anchors.fill: parent

    PopupPanel {
        id: panel
        motion: notice
        closeShown: false

        GameText {
            gameText: notice.body
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
        }
        actions: GameButton {
            objectName: "ok"
            textKey: "common.ok"
            width: parent.width
        }
    }
}
