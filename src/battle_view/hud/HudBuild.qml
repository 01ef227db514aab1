import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The build button under the thumb, with the price of the next stone beside it, and burning mode
// on its other side.
Item {
    anchors.fill: parent

    BurningMode {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(parent.height, implicitHeight)
    }

    GameButton {
        id: build
        objectName: "hud.build.button"
        anchors.centerIn: parent
        width: 260
        height: Math.min(parent.height, 72)
        textKey: "battle.hud.build"
        icon: "Sprites/Items/coin"
        FingerPointerTargetView {
            step: 2   // BattleTutorialStep.BuildTowersTutorial
            pointerRotation: 160   // from above, the hand pointing down at it
            // The tap comes down by half the hand's height, to the button's middle, on its coin:
            // the hand lies up and to the left of it, clear of the words.
            x: build.iconCenterX
            y: 0
            width: 1
            height: 1
        }
    }
    BuildTowerCostView {
        id: cost
        anchors.left: build.right
        anchors.leftMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - build.x - build.width - Theme.spacing
        height: Theme.touchTarget
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Sprite {
                width: 28
                height: 28
                address: "Sprites/Items/coin"
                anchors.verticalCenter: parent.verticalCenter
            }
            GameText {
                gameText: cost.cost
                font.bold: true
                color: Theme.lantern
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
