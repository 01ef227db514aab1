import QtQuick
import Brindlemoor.Ui

// A small mark on a corner of something that wants attention; it shows a count when given one.
Rectangle {
    property int count: 0

    width: Math.max(height, label.implicitWidth + Theme.spacing * 2)
    height: 30
    radius: height / 2
    color: Theme.ember
    border.color: Theme.outline
    border.width: Theme.outlineWidth

    GameText {
        id: label
        anchors.centerIn: parent
        gameText: parent.count > 0 ? String(parent.count) : "!"
        font.pixelSize: Theme.textSmall
        font.bold: true
    }
}
