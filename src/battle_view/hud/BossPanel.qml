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
        // The cells side by side, the strip sliding under the window.
        Row {
            x: -reel.position * reel.width
            Repeater {
                model: Array.from({ length: reel.cellCount },
                                  (_, i) => reel.icons[i % reel.icons.length])
                Item {
                    required property string modelData
                    width: 72
                    height: 72
                    Sprite {
                        anchors.fill: parent
                        anchors.margins: 8
                        address: parent.modelData
                    }
                }
            }
        }
    }
}
