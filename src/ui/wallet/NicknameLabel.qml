import QtQuick
import Brindlemoor.Ui

// A player's nickname: plain text, cut short with an ellipsis when too long.
PlayerInfoView {
    id: info
    implicitHeight: label.implicitHeight

    GameText {
        id: label
        objectName: "nickname"
        width: parent.width
        gameText: info.nickname
        elide: Text.ElideRight
        font.pixelSize: Theme.textSmall
        font.bold: true
        color: Theme.text
    }
}
