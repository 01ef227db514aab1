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
    // Over the card the presenter names: one whose kind stands on the board, so that it can be
    // powered up.
    FingerPointerTargetView {
        objectName: "hud.powerup.pointed"
        property int card: 0
        step: 4   // BattleTutorialStep.PowerUpTowersTutorial
        pointerRotation: 160   // from above, the hand pointing down at it
        x: cards.x + card * (94 + cards.spacing) + 47
        y: cards.y
        width: 1
        height: 1
    }
}
