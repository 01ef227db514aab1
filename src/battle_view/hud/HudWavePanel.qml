import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Between the boards: the opponent's mobs afoot, the countdown of the segment and the player's
// mobs afoot; the wave number; the coming boss with its reel. A battle without timed waves shows
// no countdown, and one without bosses no boss.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#cc1b171f"
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
    Column {
        x: Theme.spacing * 1.5
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        MobCounter { isEnemy: true; height: 14 }
        BattleTimerView {
            id: timer
            visible: timer.battleTime.length > 0   // none in the tutorial, whose script sends its mobs
            width: 150
            height: 36
            GameText {
                anchors.fill: parent
                gameText: timer.battleTime
                font.pixelSize: Theme.textTitle
                font.bold: true
            }
        }
        MobCounter { isEnemy: false; height: 14 }
    }
    CurrentWaveView {
        id: wave
        // "Волна 10" shrinks rather than run under the boss; without a countdown or a boss (the
        // tutorial), the number takes the middle of the panel.
        x: timer.visible ? 166 : Theme.spacing
        width: (boss.icon.length > 0 ? boss.x : parent.width) - x - Theme.spacing
        height: parent.height
        GameText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            gameText: wave.wave
            font.bold: true
            color: Theme.textDim
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall
        }
    }
    BossPanel {
        id: boss
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: parent.height - Theme.spacing
    }
}
