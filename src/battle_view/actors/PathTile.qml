import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A cell's tile: its size is the board's cell, its turn the tile's.
TileActor {
    id: tile

    Sprite {
        address: tile.sprite
        anchors.fill: parent
        fillMode: Image.Stretch
    }
}
