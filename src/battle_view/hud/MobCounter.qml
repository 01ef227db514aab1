import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// One dot for each living mob of a side, and, once there are more than fit, a row of dots cut
// short for their number after it: the number stays inside the counter's width.
MobCounterView {
    id: counter
    readonly property bool crowded: counter.count > counter.maxDots
    readonly property real dotPitch: 12   // a dot and the space after it
    readonly property int shownDots: !crowded ? counter.count
        : Math.max(0, Math.min(counter.maxDots,
                               Math.floor((counter.width - number.implicitWidth - 3) / dotPitch)))
    implicitWidth: 150
    implicitHeight: 26

    Row {
        spacing: 3
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: Array.from({ length: counter.shownDots }, () => counter.isEnemy)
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
        id: number
        objectName: "mobNumber"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: counter.crowded
        gameText: "×" + counter.count
        font.pixelSize: Theme.textSmall
    }
}
