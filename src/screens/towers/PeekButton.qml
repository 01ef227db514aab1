import QtQuick
import Brindlemoor.Ui

// A button to hold down for a peek: it shows something while pressed and takes it back when let
// go.
HoldView {
    id: peek
    property alias textKey: label.textKey

    implicitWidth: Math.max(Theme.touchTarget, label.implicitWidth + Theme.margin * 2)
    implicitHeight: 56

    Frame {
        anchors.fill: parent
        address: "Ui/button-secondary"
        border: 22
    }
    GameText {
        id: label
        width: Math.min(implicitWidth, peek.width - Theme.gap * 2)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2   // the frame's lower lip
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: Theme.text
    }
}
