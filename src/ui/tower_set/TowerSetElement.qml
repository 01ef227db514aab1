import QtQuick
import Brindlemoor.Ui

// A deck tile: the quality frame around the tower's stone, the level below. It turns about its
// upright when its tower changes.
TowerSetElementView {
    id: element
    implicitWidth: 88
    implicitHeight: 104

    transform: Rotation {
        origin.x: element.width / 2
        origin.y: element.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: element.flipAngle
    }

    Sprite {
        objectName: "frame"
        anchors.fill: parent
        anchors.bottomMargin: levelText.height * 0.6
        address: element.frame
    }
    Sprite {
        objectName: "icon"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -levelText.height * 0.3
        width: parent.width * 0.7
        height: width
        address: element.icon
    }
    GameText {
        id: levelText
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        gameText: element.level
        font.pixelSize: Theme.textSmall
        font.bold: true
        style: Text.Outline
        styleColor: Theme.outline
    }
}
