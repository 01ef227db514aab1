import QtQuick
import Brindlemoor.Ui

// While something is awaited: what it is, a turning wheel, and a way to give up when there is one.
LoadingView {
    id: loading
    anchors.fill: parent

    PopupPanel {
        motion: loading
        titleText: loading.title
        closeShown: loading.isClosable
        panelWidth: 440

        GameText {
            width: parent.width
            gameText: loading.text
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        actions: GameButton {
            objectName: "cancel"
            visible: loading.isClosable
            // A column misses a child hidden while the dialog is: no height, no room kept for it.
            height: loading.isClosable ? implicitHeight : 0
            width: parent.width
            primary: false
            gameText: loading.buttonText
        }
    }
}
