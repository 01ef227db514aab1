import QtQuick
import Brindlemoor.Engine
import Brindlemoor.Ui

// The frame of every dialog: the scene dimmed behind it, a panel with a title, the dialog's own
// content, and its buttons in a row at the bottom. It rises above the on-screen keyboard.
Item {
    id: dialog
    default property alias content: body.data
    property alias titleKey: title.textKey
    property alias titleText: title.gameText
    property alias buttons: buttonRow.data
    property real panelWidth: 460

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#b3100c12"
    }
    // Presses on the dim stay there.
    ButtonView {
        anchors.fill: parent
        pressedScale: 1
    }
    Panel {
        id: panel
        width: Math.min(dialog.panelWidth, dialog.width - Theme.margin * 2)
        height: Math.min(dialog.height - Theme.margin * 2 - Display.keyboardHeight,
                         column.implicitHeight + padding * 2)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.margin, (dialog.height - Display.keyboardHeight - height) / 2)
        padding: Theme.margin

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            GameText {
                id: title
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textTitle
                font.bold: true
                color: Theme.lantern
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
            Column {
                id: body
                width: parent.width
            }
            Row {
                id: buttonRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
            }
        }
    }
}
