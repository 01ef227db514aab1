import QtQuick
import Brindlemoor.Ui

// The player's level on a badge, and the bar towards the next.
LevelProgressView {
    id: progress
    implicitWidth: 150
    implicitHeight: Theme.touchTarget

    ProgressBar {
        anchors.left: badge.horizontalCenter
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 20
        value: progress.value
        maxValue: progress.maxValue
        showText: false
    }
    Rectangle {
        id: badge
        objectName: "level"
        width: parent.height
        height: parent.height
        radius: height / 2
        color: Theme.heatherDeep
        border.color: Theme.lantern
        border.width: Theme.outlineWidth
        scale: progress.badgeScale

        GameText {
            anchors.centerIn: parent
            gameText: progress.level.toString()
            font.pixelSize: Theme.textBody
            font.bold: true
            color: Theme.lantern
        }
    }
}
