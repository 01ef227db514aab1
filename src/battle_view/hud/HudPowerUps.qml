import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The player's deck as the power-up bar: a card a deck position, pressed to kindle that kind.
Item {
    anchors.fill: parent

    Row {
        id: cards
        anchors.centerIn: parent
        spacing: Theme.spacing
        Repeater {
            model: 5
            PowerUpCard {
                required property int index
                objectName: "hud.powerup." + index
                deckIndex: index
                width: 94
                height: 88
            }
        }
    }
    FingerPointerTargetView {
        step: 4   // BattleTutorialStep.PowerUpTowersTutorial
        pointerRotation: 160   // from above, the hand pointing down at it
        x: cards.x + 47
        y: cards.y
        width: 1
        height: 1
    }
}
