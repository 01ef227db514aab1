import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Burning mode beside the build button: while it is off, a button that offers it for an advert;
// while it is on, the bowl ablaze in its glow.
BurningModeView {
    id: burning
    implicitWidth: 96
    implicitHeight: 88
    visible: burning.offered

    ButtonView {
        objectName: "hud.burning.button"
        visible: !burning.burningModeActive
        anchors.centerIn: parent
        width: 84
        height: Math.min(parent.height, 84)
        pressMs: Theme.pressMs

        Frame {
            anchors.fill: parent
            address: "Ui/button-secondary"
            border: 22
        }
        Sprite {
            width: 44
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            address: "Hud/burning"
        }
        // It costs an advert.
        Sprite {
            width: 26
            height: 26
            x: parent.width - width - 4
            y: 2
            address: "Ui/advert"
        }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 8
            width: parent.width - Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            textKey: "battle.hud.burning.offer"
            font.pixelSize: Theme.textSmall
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
    // Faded out rather than hidden while off: a hidden part gets no text when it is made.
    Item {
        id: glow
        objectName: "hud.burning.glow"
        opacity: burning.burningModeActive ? 1 : 0
        anchors.fill: parent

        Sprite {
            id: blaze
            width: 76
            height: 76
            anchors.horizontalCenter: parent.horizontalCenter
            y: -6
            address: "Hud/burning-glow"
            SequentialAnimation on scale {
                running: burning.burningModeActive
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.08; duration: 700 }
                NumberAnimation { from: 1.08; to: 1; duration: 700 }
            }
        }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textKey: "battle.hud.burning.on"
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.lantern
            style: Text.Outline
            styleColor: Theme.outline
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
