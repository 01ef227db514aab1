import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The battle's heads-up display around the two boards: the opponent above, the player below with
// the power-up bar and the build button under the thumb, and between the boards the countdown,
// the wave, the mobs afoot and the coming boss.
Item {
    id: hud
    anchors.fill: parent

    // BattleTutorialStep numbers
    readonly property int buildStep: 2
    readonly property int powerUpStep: 4

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#241c2e" }
            GradientStop { position: 0.5; color: Theme.slate }
            GradientStop { position: 1; color: Theme.peat }
        }
    }

    SafeArea {
        id: area

        // The opponent: name, lives, deck.
        Item {
            id: enemyBar
            width: parent.width
            height: 56

            PlayerInfoView {
                id: enemyInfo
                isEnemy: true
                x: Theme.gap
                width: parent.width - leave.width - enemyLives.width - Theme.gap * 4
                height: parent.height
                GameText {
                    anchors.fill: parent
                    gameText: enemyInfo.nickname
                    font.bold: true
                    color: Theme.textDim
                }
            }
            LivesPanel {
                id: enemyLives
                isEnemy: true
                anchors.right: leave.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
            }
            GameButton {
                id: leave
                objectName: "hud.leave"
                primary: false
                icon: "Hud/leave"
                gameText: ""
                width: Theme.touchTarget
                height: Theme.touchTarget
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                onClicked: confirm.visible = true
            }
        }
        Row {
            id: enemyDeck
            anchors.top: enemyBar.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Repeater {
                model: 5
                EnemyPowerUpCard {}
            }
        }

        // Where the opponent's board goes.
        Item {
            objectName: "board.enemy"
            anchors.top: enemyDeck.bottom
            anchors.bottom: middle.top
            width: parent.width
        }

        // Between the boards.
        Item {
            id: middle
            width: parent.width
            height: 104
            y: (area.height - height) / 2 - 20

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                radius: Theme.radius
                color: "#cc1b171f"
                border.color: Theme.outline
                border.width: Theme.outlineWidth
            }
            Column {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacing / 2
                MobCounter { isEnemy: true }
                BattleTimerView {
                    id: timer
                    width: 150
                    height: 34
                    GameText {
                        anchors.fill: parent
                        gameText: timer.battleTime
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                    }
                }
                MobCounter { isEnemy: false }
            }
            CurrentWaveView {
                id: wave
                x: 176
                width: 150
                height: parent.height
                GameText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    gameText: wave.wave
                    font.bold: true
                    color: Theme.textDim
                }
            }
            BossPanel {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 190
            }
        }

        // Where the player's board goes.
        Item {
            objectName: "board.own"
            anchors.top: middle.bottom
            anchors.bottom: ownDeck.top
            width: parent.width
        }

        // The player: deck with power-ups, build button, lives, name.
        Row {
            id: ownDeck
            anchors.bottom: ownBar.top
            anchors.bottomMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing / 2
            Repeater {
                model: 5
                PowerUpCard {
                    required property int index
                    objectName: "hud.powerup." + index
                    deckIndex: index
                }
            }
        }
        FingerPointerTargetView {
            step: hud.powerUpStep
            pointerRotation: -20
            x: ownDeck.x + 48
            y: ownDeck.y + 40
            width: 1
            height: 1
        }
        Item {
            id: ownBar
            width: parent.width
            height: 80
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing

            Column {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                spacing: 2
                PlayerInfoView {
                    id: ownInfo
                    isEnemy: false
                    width: parent.width
                    height: 30
                    GameText {
                        anchors.fill: parent
                        gameText: ownInfo.nickname
                        font.bold: true
                    }
                }
                LivesPanel { isEnemy: false }
            }
            GameButton {
                id: build
                objectName: "hud.build"
                anchors.centerIn: parent
                width: 220
                height: 72
                textKey: "battle.hud.build"
                FingerPointerTargetView {
                    step: hud.buildStep
                    pointerRotation: -20
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
            }
            BuildTowerCostView {
                id: cost
                anchors.left: build.right
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 44
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Sprite {
                        width: 28
                        height: 28
                        address: "Sprites/Items/coin"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    GameText {
                        gameText: cost.cost
                        font.bold: true
                        color: Theme.lantern
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        // The tutorial's line, over the player's board.
        TutorialMessageView {
            id: message
            objectName: "hud.tutorial.message"
            width: parent.width - Theme.margin * 2
            height: line.implicitHeight + Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: middle.bottom
            anchors.topMargin: Theme.spacing
            visible: message.message.length > 0

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: "#e61b171f"
                border.color: Theme.heather
                border.width: Theme.outlineWidth
            }
            GameText {
                id: line
                x: Theme.gap
                width: parent.width - Theme.gap * 2
                anchors.verticalCenter: parent.verticalCenter
                gameText: message.message
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSmall
            }
        }
    }

    FingerPointer {}

    // The leave button asks first.
    Item {
        id: confirm
        objectName: "hud.leave.confirm"
        anchors.fill: parent
        visible: false

        DialogFrame {
            titleKey: "battle.popup.exit.title"
            panelWidth: 440
            GameText {
                width: parent.width
                textKey: "battle.popup.exit.description"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                bottomPadding: Theme.gap
            }
            buttons: [
                GameButton {
                    objectName: "hud.leave.cancel"
                    primary: false
                    width: 180
                    textKey: "battle.popup.exit.cancel"
                    onClicked: confirm.visible = false
                },
                GameButton {
                    objectName: "hud.leave.ok"
                    width: 180
                    textKey: "battle.popup.exit.ok"
                    onClicked: confirm.visible = false
                }
            ]
        }
    }
}
