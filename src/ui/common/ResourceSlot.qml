import QtQuick
import Brindlemoor.Ui

// An icon with its amount beside it.
ResourceSlotView {
    id: slot
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing

        Sprite {
            width: Theme.textBody * 1.4
            height: width
            address: slot.icon
            anchors.verticalCenter: parent.verticalCenter
        }
        GameText {
            gameText: slot.amount
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
