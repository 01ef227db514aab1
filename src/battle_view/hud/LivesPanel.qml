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
            // One stone a life: standing while i < health.
            model: Array.from({ length: panel.icons },
                              (_, i) => ({ standing: i < panel.health, size: panel.stoneWidth }))
            Sprite {
                required property var modelData
                objectName: "life"
                width: modelData.size
                height: modelData.size * 1.15
                address: modelData.standing ? "Hud/life" : "Hud/life-lost"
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
