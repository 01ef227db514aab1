import QtQuick
import Brindlemoor.Ui

// An on/off switch: a moss track with the thumb to the right when on, a slate one with the thumb to
// the left when off, and a bar (on) or a ring (off) in its free end, so that colour never tells alone.
SwitchView {
    id: toggle
    implicitWidth: 112
    implicitHeight: Theme.touchTarget
    thumbWidth: 0.46
    pressedScale: 0.96
    pressMs: Theme.pressMs

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.slate
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        opacity: toggle.disabledAlpha
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.moss
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        opacity: toggle.activeAlpha
    }
    // On: a bar in the track's free end; off: a ring. The state reads without its colour.
    Rectangle {
        readonly property real free: toggle.width * (1 - toggle.thumbWidth)
        x: toggle.isActive ? (free - width) / 2 : toggle.width - (free + width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.isActive ? 6 : 18
        height: toggle.isActive ? 20 : 18
        radius: toggle.isActive ? 3 : 9
        color: toggle.isActive ? Theme.text : "transparent"
        border.color: toggle.isActive ? Theme.text : Theme.textDim
        border.width: toggle.isActive ? 0 : Theme.outlineWidth
    }
    Rectangle {
        x: toggle.width * toggle.thumbLeft + 4
        y: 4
        width: toggle.width * toggle.thumbWidth - 8
        height: parent.height - 8
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#f3ecdf" }
            GradientStop { position: 1; color: "#c9c0b0" }
        }
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
}
