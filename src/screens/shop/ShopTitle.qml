import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A section's name, with the time left until the section turns over.
ShopSectionTitleView {
    id: title
    width: parent ? parent.width : 492
    height: 52

    GameText {
        gameText: title.title
        anchors.left: parent.left
        anchors.right: timer.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.textBody
        font.bold: true
        color: Theme.lantern
    }
    ShopCountdown {
        id: timer
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
