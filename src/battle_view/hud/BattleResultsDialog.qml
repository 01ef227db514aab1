import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The results of a battle. A duel shows both players' panels; its first Continue slides the
// opponent's away and brings the reward rows in. Co-op shows the wave reached and both decks.
BattleResultsView {
    id: results
    anchors.fill: parent

    // BattleType numbers
    readonly property int pvp: 1
    readonly property int coop: 2

    Rectangle {
        anchors.fill: parent
        color: results.backdrop
    }
    // Presses on the dim stay there.
    ButtonView {
        anchors.fill: parent
        pressedScale: 1
    }

    Panel {
        id: panel
        width: 500
        height: 720
        anchors.centerIn: parent
        scale: results.panelScale
        padding: Theme.gap

        // A duel.
        Item {
            id: pvpContent
            anchors.fill: parent
            visible: results.battleType === results.pvp
            clip: true

            PlayerResultPanel {
                id: mine
                objectName: "results.mine"
                isEnemy: false
                width: parent.width
                y: 0
            }
            Rectangle {
                id: divider
                width: parent.width - Theme.margin * 2
                height: Theme.outlineWidth
                x: Theme.margin
                radius: height / 2
                color: Theme.heather
                y: mine.height + Theme.gap - results.slide * Theme.gap / 2
            }
            PlayerResultPanel {
                id: theirs
                objectName: "results.theirs"
                isEnemy: true
                width: parent.width
                y: mine.height + Theme.gap * 2 + results.slide * 120
                opacity: 1 - results.slide
            }
            Column {
                id: rewards
                objectName: "results.rewards"
                width: parent.width
                y: mine.height + Theme.gap * 2
                // Out of sight at scale 0 until the panels have slid aside; its texts are there.
                scale: results.rewardsScale
                spacing: Theme.spacing / 2

                RewardRow { objectName: "rewards.base"; width: parent.width; titleKey: "battlemenu.reward.base" }
                RewardRow { objectName: "rewards.streak"; width: parent.width; titleKey: "battlemenu.reward.streak" }
                RewardRow { objectName: "rewards.additional"; width: parent.width; titleKey: "battlemenu.reward.additional" }
                Rectangle {
                    width: parent.width
                    height: Theme.outlineWidth
                    color: Theme.slateLight
                }
                RewardRow { objectName: "rewards.total"; width: parent.width; titleKey: "battlemenu.reward.total"; total: true }
            }
        }

        // Co-op.
        Column {
            anchors.fill: parent
            visible: results.battleType === results.coop
            spacing: Theme.gap

            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                gameText: results.waveTitle
                color: Theme.textDim
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                gameText: results.waveNumber
                font.pixelSize: Theme.textTitle * 1.6
                font.bold: true
                color: Theme.lantern
            }
            PlayerResultPanel { isEnemy: false; battleType: results.coop; width: parent.width; implicitHeight: 160 }
            PlayerResultPanel { isEnemy: true; battleType: results.coop; width: parent.width; implicitHeight: 160 }
        }

        GameButton {
            objectName: "results.close"
            width: 260
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            textKey: "battlemenu.button.continue"
        }
    }
}
