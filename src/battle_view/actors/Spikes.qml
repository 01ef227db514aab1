import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Sharpened stakes across the path.
SpikesActor {
    width: 52
    height: 52

    Sprite {
        address: "Sprites/Board/spikes"
        anchors.fill: parent
    }
}
