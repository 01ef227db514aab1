import QtQuick
import Brindlemoor.Ui

// A bar that fills with its value; heather while it fills, moss once complete.
BarView {
    id: bar
    implicitHeight: 36
    property bool showText: true

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.peat
        border.color: Theme.outline
        border.width: Theme.outlineWidth

        Rectangle {
            x: Theme.outlineWidth
            y: Theme.outlineWidth
            height: parent.height - Theme.outlineWidth * 2
            width: Math.max(bar.fraction > 0 ? height : 0, (parent.width - Theme.outlineWidth * 2) * bar.fraction)
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: bar.completed ? "#8fb36a" : "#b07cc4" }
                GradientStop { position: 1; color: bar.completed ? Theme.moss : Theme.heather }
            }
            Behavior on width { NumberAnimation { duration: Theme.fadeMs } }
        }
    }
    GameText {
        anchors.centerIn: parent
        visible: bar.showText
        gameText: bar.valueText.trim()
        font.pixelSize: Theme.textSmall
        font.bold: true
        style: Text.Outline
        styleColor: Theme.outline
    }
}
