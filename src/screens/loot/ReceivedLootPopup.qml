import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The loot just received: a chest that shakes, glows and bursts open, then each card flipping in
// with its count ticking up and its experience filling, then the grid of everything. Every motion
// follows the popup's progress values, which move on the game clock.
ReceivedLootPopupView {
    id: popup
    anchors.fill: parent
    opacity: globalAlpha

    // 0 to 1 with a little overshoot on the way, for things that land.
    function outBack(p) {
        const s = 1.70158
        const q = p - 1
        return 1 + q * q * ((s + 1) * q + s)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#f71b171f" }
            GradientStop { position: 1; color: "#fa2a2b36" }
        }
    }
    // Any tap that no button takes moves past a revealed card.
    MouseArea {
        anchors.fill: parent
        onPressed: popup.tapped()
    }

    GameText {
        y: 96
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textKey: "loot.received.title"
        font.pixelSize: Theme.textTitle
        font.bold: true
        color: Theme.lantern
    }

    // The chest.
    Item {
        objectName: "loot.chest"
        visible: popup.presentation === ReceivedLootPopupView.Chest
        anchors.fill: parent

        Repeater {
            // Glow rings around the chest, growing as it shakes.
            model: Array.from({ length: 3 }, (_, i) => ({ grow: 180 + i * 60 + popup.chestGlow * 80,
                                         opacity: (0.10 + popup.chestGlow * 0.25) / (i + 1) }))
            Rectangle {
                required property var modelData
                width: modelData.grow
                height: modelData.grow
                radius: modelData.grow / 2
                x: parent ? (parent.width - width) / 2 : 0
                y: parent ? (parent.height - height) / 2 - 40 : 0   // around the chest
                color: Theme.lantern
                opacity: modelData.opacity
            }
        }
        ButtonView {
            id: chest
            objectName: "loot.openChest"
            interactable: popup.chestInteractable
            width: 240
            height: 240
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            rotation: popup.chestShake
            scale: 1 + popup.chestGlow * 0.08
            Sprite {
                anchors.fill: parent
                address: popup.chestIcon.length > 0 ? popup.chestIcon : "Sprites/Chests/oak"
            }
        }
        GameText {
            anchors.top: chest.bottom
            anchors.topMargin: Theme.margin
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textKey: "loot.received.open"
            color: Theme.text
            opacity: popup.chestInteractable ? 1 : 0
        }
    }

    // The burst as the chest opens: rings of light that spread and fade.
    Repeater {
        model: popup.burst > 0 && popup.burst < 1
               ? Array.from({ length: 4 }, (_, i) => ({ spread: popup.burst * (260 + i * 90), odd: i % 2 === 1,
                                          opacity: 1 - popup.burst }))
               : []
        Rectangle {
            required property var modelData
            width: modelData.spread
            height: modelData.spread
            radius: modelData.spread / 2
            x: parent ? (parent.width - width) / 2 : 0
            y: parent ? parent.height / 2 - 40 - height / 2 : 0
            color: "transparent"
            border.width: 6
            border.color: modelData.odd ? Theme.lantern : "#fff3d6"
            opacity: modelData.opacity
        }
    }

    // One card revealed.
    Item {
        objectName: "loot.reveal"
        visible: popup.presentation === ReceivedLootPopupView.Reveal
        anchors.fill: parent

        Item {
            id: card
            width: 200
            height: 280
            readonly property real into: Math.min(popup.iconPlace + 1, 1)
            readonly property real away: Math.max(popup.iconPlace, 0)
            x: (parent.width - width) / 2 + away * 360
            y: 200 - (1 - into) * 160
            opacity: popup.iconAlpha
            // It turns over as it lands, a touch past flat and back.
            transform: Scale {
                origin.x: card.width / 2
                xScale: card.away > 0 ? 1 - card.away * 0.4 : Math.max(0.02, popup.outBack(card.into))
            }
            // A card's face, solid: it passes over the title as it comes down.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: Theme.radius
                color: Theme.slate
            }
            Sprite {
                anchors.fill: parent
                address: popup.towerFrame
                visible: popup.towerFrame.length > 0
            }
            Sprite {
                width: 150
                height: 150
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -20
                address: popup.towerIcon
            }
            GameText {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 22
                width: parent.width - 24
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                gameText: popup.towerName
                font.pixelSize: Theme.textSmall
                font.bold: true
                color: Theme.text
            }
        }
        GameText {
            objectName: "loot.amount"
            readonly property real into: Math.min(popup.amountPlace + 1, 1)
            width: parent.width
            x: -(1 - into) * 200 + Math.max(popup.amountPlace, 0) * 200
            y: 500
            horizontalAlignment: Text.AlignHCenter
            gameText: popup.amountText
            font.pixelSize: Theme.textTitle
            font.bold: true
            color: Theme.lantern
            opacity: popup.amountAlpha
            scale: 1 + 0.3 * (1 - into)
        }
        Item {
            objectName: "loot.exp"
            readonly property real into: Math.min(popup.expPlace + 1, 1)
            // As the collection's card reads: full and "Max." at the top level; copies beyond the
            // next level's need fill the bar and show the upgrade arrow.
            readonly property bool atTop: popup.expMax >= 2147483647
            readonly property bool ready: !atTop && popup.expValue >= popup.expMax
            width: 320
            height: 28
            x: (parent.width - width) / 2
            y: 580 + (1 - into) * 120 + Math.max(popup.expPlace, 0) * 120
            opacity: popup.expAlpha
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.peat
                border.color: Theme.slateLight
                border.width: 2
            }
            Rectangle {
                objectName: "loot.exp.fill"
                x: 3
                y: 3
                height: parent.height - 6
                width: (parent.width - 6)
                       * (parent.atTop ? 1 : Math.min(1, popup.expValue / Math.max(1, popup.expMax)))
                radius: Theme.radius - 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.mossDeep }
                    GradientStop { position: 1; color: Theme.moss }
                }
            }
            GameText {
                anchors.centerIn: parent
                objectName: "loot.exp.text"
                gameText: parent.atTop ? "Max." : Math.round(popup.expValue) + "/" + popup.expMax
                font.pixelSize: Theme.textSmall
                color: Theme.text
            }
            Sprite {
                objectName: "loot.exp.ready"
                visible: parent.ready
                address: "Ui/upgrade-arrow"
                width: 40
                height: 40
                x: parent.width - width / 2
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        GameButton {
            objectName: "loot.ok"
            textKey: "loot.received.next"
            opacity: popup.okAlpha
            anchors.horizontalCenter: parent.horizontalCenter
            y: 680
        }
    }

    // Everything received, at the end of a chest.
    Item {
        objectName: "loot.final"
        visible: popup.presentation === ReceivedLootPopupView.Final
        anchors.fill: parent
        Flow {
            objectName: "loot.grid"
            // As wide as its columns of 112, in the middle of any window's shape
            readonly property int columns: Math.max(1, Math.min(popup.grid.length,
                Math.floor((parent.width - 2 * Theme.margin + spacing) / (112 + spacing))))
            x: (parent.width - width) / 2
            y: 180
            width: columns * (112 + spacing) - spacing
            spacing: Theme.spacing
            // Drawn smaller when its rows would run under the take button.
            transformOrigin: Item.Top
            scale: Math.min(1, (parent.height - y - 120 - 64 - Theme.gap) / Math.max(1, height))
            Repeater {
                model: popup.grid
                Item {
                    id: cell
                    required property var modelData
                    width: 112
                    height: 176
                    Sprite {
                        width: 112
                        height: 156
                        address: cell.modelData.frame
                        visible: cell.modelData.frame.length > 0
                    }
                    Sprite {
                        width: 84
                        height: 84
                        x: 14
                        y: 30
                        address: cell.modelData.icon
                    }
                    GameText {
                        objectName: "loot.cell.amount"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        gameText: cell.modelData.amount
                        font.bold: true
                        color: Theme.lantern
                    }
                }
            }
        }
        GameButton {
            objectName: "loot.take"
            textKey: "loot.received.take"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 120
        }
    }

    GameButton {
        objectName: "loot.showAll"
        visible: popup.presentation === ReceivedLootPopupView.Reveal
        textKey: "loot.received.showAll"
        primary: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
    }

    // Closing at any point ends this loot; the next one waiting still shows.
    ButtonView {
        objectName: "loot.close"
        visible: popup.presentation !== ReceivedLootPopupView.None
        width: Theme.touchTarget
        height: Theme.touchTarget
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        Sprite {
            anchors.fill: parent
            address: "Ui/close"
        }
    }
}
