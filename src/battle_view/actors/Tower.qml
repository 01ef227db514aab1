import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A tower on its cell: the quality frame (shape and stack sockets), the outline, the stone.
SpawnedTowerActor {
    id: tower
    width: 56
    height: 56
    transformOrigin: Item.Center

    Item {
        id: body
        anchors.fill: parent
        opacity: tower.dimmed ? 0.45 : 1
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Sprite {
            anchors.fill: parent
            address: tower.frameAddress
            visible: address.length > 0
        }
        TowerOutline {
            objectName: "outline"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.06
            width: parent.width * 0.92
            height: width
            lineWidth: 2
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.06
            width: parent.width * 0.7
            height: width
            address: tower.iconAddress
            visible: address.length > 0
        }
    }

    // A tower that would take the dragged one: a lantern ring, so it is told by more than its light.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + 8
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.lantern
        border.width: Theme.outlineWidth
        visible: tower.marked
    }
}
