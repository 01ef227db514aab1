import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// One dot for each living mob of a side, and their number once there are more than fit.
MobCounterView {
    id: counter
    implicitWidth: 150
    implicitHeight: 26

    Row {
        spacing: 3
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: Array.from({ length: Math.min(counter.count, counter.maxDots) },
                              () => counter.isEnemy)
            Rectangle {
                required property bool modelData   // the enemy's
                objectName: "mobDot"
                width: 9
                height: 9
                radius: 4.5
                color: modelData ? Theme.ember : Theme.moss
                border.color: Theme.outline
                border.width: 1.5
            }
        }
    }
    GameText {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: counter.count > counter.maxDots
        gameText: "×" + counter.count
        font.pixelSize: Theme.textSmall
    }
}
