import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The quests: the time until new ones, then a row for each.
QuarnPopupBase {
    id: popup
    property string title
    property string timeLeft

    anchors.fill: parent

    PopupPanel {
        motion: popup
        titleText: popup.title
        panelWidth: 500

        Row {
            spacing: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter

            Sprite {
                address: "Ui/hourglass"
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                objectName: "timeLeft"
                gameText: popup.timeLeft
                font.pixelSize: Theme.textSmall
                color: Theme.textDim
            }
        }
        Flickable {
            width: parent.width
            height: Math.min(rows.implicitHeight, 560)
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: rows
                objectName: "rows"
                width: parent.width
                spacing: Theme.spacing
            }
        }
    }
}
