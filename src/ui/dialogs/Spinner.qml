import QtQuick
import Brindlemoor.Ui

// A wheel of lanterns that turns in steps, a section at a time, while something is awaited.
Item {
    id: spinner
    property int fullRotationMs: 1000
    property int sections: 8
    property real phase: 0   // 0..1 of a turn, stepped below

    implicitWidth: 72
    implicitHeight: 72
    rotation: Math.floor(phase * sections) * 360 / sections

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: spinner.fullRotationMs
        loops: Animation.Infinite
        running: spinner.visible
    }
    Repeater {
        model: spinner.sections
        Rectangle {
            required property int index
            width: spinner.width * 0.18
            height: width
            radius: width / 2
            x: spinner.width / 2 + Math.cos(index / spinner.sections * 2 * Math.PI) * spinner.width * 0.38
               - width / 2
            y: spinner.height / 2 + Math.sin(index / spinner.sections * 2 * Math.PI) * spinner.height * 0.38
               - height / 2
            color: Theme.lantern
            opacity: 0.25 + 0.75 * (index + 1) / spinner.sections
            border.color: Theme.outline
            border.width: 2
        }
    }
}
