import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A side's lives: a row of standing stones, fallen ones shown as sockets, and the number beside.
PlayerHealthPanelView {
    id: panel
    property int icons: 5
    property real stoneWidth: 26
    implicitWidth: row.implicitWidth
    implicitHeight: 32

    Row {
        id: row
        spacing: 2
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: panel.icons
            Sprite {
                required property int index
                objectName: "life"
                width: panel.stoneWidth
                height: panel.stoneWidth * 1.15
                address: index < panel.health ? "Hud/life" : "Hud/life-lost"
            }
        }
        GameText {
            // The count as well, so that no one needs to tell the two stones apart by colour.
            gameText: panel.health < 0 ? "" : String(panel.health)
            font.pixelSize: Theme.textSmall
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.spacing / 2
        }
    }
}
