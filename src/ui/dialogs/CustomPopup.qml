import QtQuick
import Brindlemoor.Ui

// The shell of every dialog described as data: its layers go into "content" and "actions".
CustomPopupView {
    id: shell
    anchors.fill: parent
    z: 10   // above the dialogs with a layout of their own, which it may speak over

    PopupPanel {
        motion: shell
        titleText: shell.title
        closeShown: shell.closeButtonShown
        backdropAlwaysAsks: true   // the popup system refuses the close of a dialog that forbids it
        panelShown: shell.panelShown
        contentOpacity: shell.contentOpacity

        Column {
            objectName: "content"
            width: parent.width
            spacing: Theme.gap
        }
        actions: Column {
            objectName: "actions"
            width: parent.width
            spacing: Theme.spacing
        }
    }
}
