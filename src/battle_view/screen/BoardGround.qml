import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A board's ground: dark turf in a soft frame, over which the map's tiles are laid.
BoardView {
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.spacing
        radius: Theme.radius
        border.width: Theme.outlineWidth
        border.color: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: "#2f3a2c" }
            GradientStop { position: 1; color: "#222a22" }
        }
    }
}
