import QtQuick
import Brindlemoor.Ui

// A wheel of lanterns that turns in steps, a section at a time, while something is awaited.
Item {
    id: spinner
    property int fullRotationMs: 1000
    property int sections: 8   // as many as the wheel has lanterns
    property real phase   // 0..1 of a turn, stepped below

    implicitWidth: 72
    implicitHeight: 72

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: spinner.fullRotationMs
        loops: Animation.Infinite
        running: spinner.visible
    }
    Sprite {
        anchors.fill: parent
        address: "Ui/spinner"
        rotation: Math.floor(spinner.phase * spinner.sections) * 360 / spinner.sections
    }
}
