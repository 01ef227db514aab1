import QtQuick
import Brindlemoor.Ui

FlyingIconView {
    id: flying
    width: 48
    height: 48

    Sprite {
        address: flying.icon
        anchors.fill: parent
        visible: flying.iconShown
    }
}
