import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The time left, after an hourglass; hidden until it has something to show.
CountdownView {
    id: countdown
    implicitWidth: row.implicitWidth
    implicitHeight: 40
    visible: countdown.text.length > 0

    Row {
        id: row
        spacing: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter

        Sprite {
            address: "Ui/hourglass"
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        GameText {
            objectName: "countdown"
            gameText: countdown.text
            font.pixelSize: Theme.textSmall
            color: Theme.textDim
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
