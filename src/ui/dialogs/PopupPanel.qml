import QtQuick
import Brindlemoor.Engine
import Brindlemoor.Ui

// The look every dialog shares: the scene dimmed behind it, and a panel that grows in with a title,
// a close button in its corner, the dialog's content and its actions below. It rises above the
// on-screen keyboard. Presses on the dim never reach the screen behind.
Item {
    id: frame
    required property PopupMotion motion
    default property alias content: body.data
    property alias actions: actionArea.data
    property alias titleText: title.gameText
    property alias titleKey: title.textKey
    property bool closeShown: true
    property bool backdropCloses: true
    // The backdrop asks to close even when the close button is hidden, and whoever hears it says
    // whether the dialog may go: a tap there always sounds, as any tap on a close control does.
    property bool backdropAlwaysAsks: false
    property bool panelShown: true
    property real contentOpacity: 1
    property real panelWidth: 480

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: frame.motion.backdrop
    }
    ButtonView {
        anchors.fill: parent
        pressedScale: 1
    }
    CloseCustomPopupView {
        objectName: "close"
        anchors.fill: parent
        pressedScale: 1
        visible: frame.backdropCloses && (frame.closeShown || frame.backdropAlwaysAsks)
    }
    Panel {
        id: panel
        visible: frame.panelShown
        opacity: frame.contentOpacity
        scale: frame.motion.panelScale
        width: Math.min(frame.panelWidth, frame.width - Theme.margin * 2)
        height: Math.min(frame.height - Theme.margin * 2 - Display.keyboardHeight,
                         column.implicitHeight + padding * 2)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.margin, (frame.height - Display.keyboardHeight - height) / 2)
        padding: Theme.margin

        // Presses on the panel stay on it.
        ButtonView {
            anchors.fill: parent
            anchors.margins: -panel.padding
            pressedScale: 1
        }
        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            GameText {
                id: title
                objectName: "title"
                width: parent.width - (frame.closeShown ? 2 * Theme.touchTarget : 0)
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0 || textKey.length > 0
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
                spacing: Theme.gap
            }
            Column {
                id: actionArea
                width: parent.width
                spacing: Theme.spacing
            }
        }
        CloseCustomPopupView {
            objectName: "close"
            visible: frame.closeShown
            width: Theme.touchTarget
            height: Theme.touchTarget
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.spacing
            anchors.topMargin: -Theme.spacing
            pressMs: Theme.pressMs

            Sprite {
                anchors.fill: parent
                anchors.margins: Theme.spacing
                address: "Ui/close"
            }
        }
    }
}
