import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A clay pot with a lit fuse; it bursts as it goes.
MineActor {
    id: mine
    width: 40
    height: 40

    Sprite {
        visible: !mine.bursting
        address: "Sprites/Board/mine"
        anchors.fill: parent
    }
    Sprite {
        visible: mine.bursting
        address: "Sprites/Board/mine_burst"
        width: parent.width * 1.8
        height: width
        anchors.centerIn: parent
    }
}
