import QtQuick
import Brindlemoor.Ui

// A button: lantern amber when `primary` (the one thing to press), slate otherwise. Greyed and
// flat when it can't be pressed. Never under the touch target.
ButtonView {
    id: button
    property alias textKey: label.textKey
    property alias gameText: label.gameText
    property bool primary: true
    property string icon   // a sprite address before the text, if any
    // The middle of the icon across the button, or of the text without one: where a pointing hand
    // taps without hiding the words.
    readonly property real iconCenterX: row.x + (icon.length > 0 ? Theme.textBody * 0.65
                                                                   : row.width / 2)

    implicitWidth: Math.max(Theme.touchTarget, row.implicitWidth + Theme.margin * 2)
    implicitHeight: Math.max(Theme.touchTarget, 64)
    pressMs: Theme.pressMs

    Frame {
        anchors.fill: parent
        address: !button.interactable ? "Ui/button-disabled"
                                      : button.primary ? "Ui/button-primary" : "Ui/button-secondary"
        border: 22
    }

    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2   // the frame's lower lip
        spacing: Theme.spacing

        Sprite {
            visible: button.icon.length > 0
            address: button.icon
            width: visible ? Theme.textBody * 1.3 : 0
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        GameText {
            id: label
            width: Math.min(implicitWidth, button.width - Theme.gap * 2
                            - (button.icon.length > 0 ? Theme.textBody * 1.3 + row.spacing : 0))
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall
            color: button.primary && button.interactable ? Theme.textOnLantern : Theme.text
        }
    }
}
