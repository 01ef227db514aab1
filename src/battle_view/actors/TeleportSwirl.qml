import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The swirl grows in, turns once, and shrinks away: 1.3 s in all.
TeleportActor {
    id: swirl
    width: 64
    height: 64
    visible: false

    onPlayed: spin.restart()

    Sprite {
        id: icon
        address: "Sprites/Board/swirl"
        anchors.fill: parent
        scale: 0
    }
    SequentialAnimation {
        id: spin
        ParallelAnimation {
            SequentialAnimation {
                NumberAnimation { target: icon; property: "scale"; from: 0; to: 1; duration: 300 }
                PauseAnimation { duration: 500 }
                NumberAnimation { target: icon; property: "scale"; to: 0; duration: 300 }
            }
            SequentialAnimation {
                PropertyAction { target: icon; property: "rotation"; value: 0 }
                PauseAnimation { duration: 300 }
                NumberAnimation { target: icon; property: "rotation"; to: 360; duration: 1000 }
            }
        }
        PropertyAction { target: swirl; property: "visible"; value: false }
    }
}
