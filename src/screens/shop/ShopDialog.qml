import QtQuick
import Brindlemoor.Ui

// A question of the shop: the stand-ins of the store and of the adverts, and whether to buy an
// offer. `confirm` says yes, `cancel` no.
DialogFrame {
    id: dialog
    property string body
    property string icon
    property alias confirmText: confirm.gameText
    property alias cancelText: cancel.gameText

    Sprite {
        visible: dialog.icon.length > 0
        address: dialog.icon
        width: 120
        height: visible ? 120 : 0
        anchors.horizontalCenter: parent.horizontalCenter
    }
    GameText {
        gameText: dialog.body
        width: parent.width
        rich: true
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textBody
        lineHeight: 1.15
    }
    buttons: [
        GameButton {
            id: cancel
            objectName: "cancel"
            primary: false
            width: 190
        },
        GameButton {
            id: confirm
            objectName: "confirm"
            width: 190
        }
    ]
}
