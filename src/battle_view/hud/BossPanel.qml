import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The coming boss: its portrait and name. At a segment's start the reel rolls over it and fades
// into it.
CurrentBossView {
    id: boss
    implicitWidth: 190
    implicitHeight: 96

    Item {
        anchors.fill: parent
        opacity: boss.panelOpacity
        visible: boss.icon.length > 0   // a battle without bosses shows no empty frame

        Sprite {
            id: portrait
            width: 72
            height: 72
            anchors.verticalCenter: parent.verticalCenter
            address: "Hud/reel-frame"
            Sprite {
                anchors.fill: parent
                anchors.margins: 8
                address: boss.icon
            }
        }
        GameText {
            anchors.left: portrait.right
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            gameText: boss.bossName
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.lantern
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    BossReelView {
        id: reel
        objectName: "bossReel"
        bossPanel: boss
        width: 72
        height: 72
        anchors.verticalCenter: parent.verticalCenter
        opacity: reel.reelOpacity
        visible: opacity > 0
        clip: true

        Sprite {
            anchors.fill: parent
            address: "Hud/reel-frame"
        }
        Repeater {
            model: reel.cellCount
            Sprite {
                required property int index
                x: (index - reel.position) * reel.width + 8
                y: 8
                width: reel.width - 16
                height: reel.height - 16
                visible: x > -width && x < reel.width
                address: reel.icons.length > 0 ? reel.icons[index % reel.icons.length] : ""
            }
        }
    }
}
