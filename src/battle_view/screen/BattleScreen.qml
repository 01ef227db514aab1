import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Both boards, the opponent's mirrored above the player's so that their last rows face each other,
// the wave panel between them, and the player's controls under the thumb. In co-op the two boards
// share their last row, where the two paths meet, and the wave panel moves above the partner's.
BattleScreenView {
    id: screen
    anchors.fill: parent

    readonly property bool coop: battleType === 2  // BattleType.ClassicCoop
    readonly property real cell: 70
    readonly property real boardWidth: cell * 7
    readonly property real boardHeight: cell * 4

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.peat }
            GradientStop { position: 0.5; color: "#23242d" }
            GradientStop { position: 1; color: Theme.peat }
        }
    }

    // The 540×960 field, centred in whatever shape the window has.
    Item {
        id: field
        width: 540
        height: 960
        anchors.centerIn: parent

        readonly property real ownTop: 432
        readonly property real enemyTop: screen.coop ? ownTop - screen.boardHeight + screen.cell
                                                      : 64

        // The places of the HUD; it fills them.
        Item {
            objectName: "hud.enemy"
            x: Theme.margin
            y: 4
            width: parent.width - 2 * Theme.margin
            height: 56
        }
        Item {
            objectName: "hud.wave"
            x: Theme.margin
            y: screen.coop ? 72 : field.enemyTop + screen.boardHeight + 4
            width: parent.width - 2 * Theme.margin
            height: screen.coop ? 72 : field.ownTop - y - 4
        }
        Item {
            objectName: "hud.own"
            x: Theme.margin
            y: field.ownTop + screen.boardHeight + 4
            width: parent.width - 2 * Theme.margin
            height: 52
        }
        Item {
            objectName: "hud.powerups"
            x: Theme.margin
            y: field.ownTop + screen.boardHeight + 60
            width: parent.width - 2 * Theme.margin
            height: 88
        }
        // Over the opponent's board, which stands empty in the tutorial (its bot does nothing), so
        // that the player's own board, where the tutorial's mobs walk, stays in sight.
        Item {
            objectName: "hud.message"
            x: Theme.margin
            y: field.enemyTop
            z: 1   // above the actors
            width: parent.width - 2 * Theme.margin
            height: screen.boardHeight
        }
        Item {
            objectName: "hud.build"
            x: Theme.margin
            y: field.ownTop + screen.boardHeight + 152
            width: parent.width - 2 * Theme.margin
            height: parent.height - y - Theme.spacing
        }

        BoardGround {
            objectName: "board.pvp.enemy"
            isEnemy: true
            battleTypes: [1, 4]
            visible: !screen.coop
            x: (parent.width - width) / 2
            y: 64
            width: screen.boardWidth
            height: screen.boardHeight
        }
        BoardGround {
            objectName: "board.pvp.own"
            battleTypes: [1, 4]
            visible: !screen.coop
            x: (parent.width - width) / 2
            y: field.ownTop
            width: screen.boardWidth
            height: screen.boardHeight
        }
        // In co-op both boards stand on one ground, overlapping by the shared row.
        Rectangle {
            visible: screen.coop
            x: (parent.width - screen.boardWidth) / 2 - Theme.spacing
            y: field.ownTop - screen.boardHeight + screen.cell - Theme.spacing
            width: screen.boardWidth + 2 * Theme.spacing
            height: 2 * screen.boardHeight - screen.cell + 2 * Theme.spacing
            radius: Theme.radius
            border.width: Theme.outlineWidth
            border.color: Theme.outline
            gradient: Gradient {
                GradientStop { position: 0; color: "#2f3a2c" }
                GradientStop { position: 0.5; color: "#263024" }
                GradientStop { position: 1; color: "#2f3a2c" }
            }
        }
        BoardGround {
            objectName: "board.coop.enemy"
            ground: false
            isEnemy: true
            battleTypes: [2]
            visible: screen.coop
            x: (parent.width - width) / 2
            y: field.ownTop - screen.boardHeight + screen.cell
            width: screen.boardWidth
            height: screen.boardHeight
        }
        BoardGround {
            objectName: "board.coop.own"
            ground: false
            battleTypes: [2]
            visible: screen.coop
            x: (parent.width - width) / 2
            y: field.ownTop
            width: screen.boardWidth
            height: screen.boardHeight
        }

        // Tiles, mobs, towers and their effects, ordered by z: tiles lowest, then mobs, the one
        // furthest along the path on top, then towers, bullets and a dragged tower.
        Item {
            objectName: "actors"
            anchors.fill: parent
        }
    }
}
