import QtQuick
import Brindlemoor.Ui

// The tutorial's hand; its fingertip is at its top left, where it is placed.
FingerPointerView {
    width: 72
    height: 90
    visible: false
    transformOrigin: Item.TopLeft

    Sprite {
        anchors.fill: parent
        address: "Hud/hand"
    }
}
