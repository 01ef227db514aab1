import QtQuick
import Brindlemoor.Ui

// The shell of every dialog described as data: its layers go into "content" and "actions".
CustomPopupView {
    id: shell
    anchors.fill: parent

    PopupPanel {
        motion: shell
        titleText: shell.title
        closeShown: shell.closeButtonShown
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
