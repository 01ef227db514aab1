import QtQuick
import Brindlemoor.Engine
import Brindlemoor.Ui
import Brindlemoor.Screens

// A tower's description: card and texts on top, its characteristics two to a row, the crit power,
// and for an owned card the buttons to use it, level it up, or hold for a peek.
TowerDescriptionPopupView {
    id: popup
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#b3100c12"
    }
    ButtonView {
        objectName: "popup.dim"
        anchors.fill: parent
        pressedScale: 1
    }
    Panel {
        id: panel
        width: parent.width - Theme.margin * 2
        height: Math.min(parent.height - Theme.margin * 2, body.implicitHeight + padding * 2)
        anchors.centerIn: parent
        padding: Theme.gap

        // Presses on the panel stay on it.
        ButtonView {
            anchors.fill: parent
            pressedScale: 1
        }
        Column {
            id: body
            width: parent.width
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: 150
                TowerCard {
                    objectName: "popup.card"
                    width: 106
                    height: 150
                    showBar: true
                    enabled: false
                }
                Column {
                    x: 122
                    width: parent.width - x - closeButton.width
                    spacing: 4
                    GameText {
                        width: parent.width
                        gameText: popup.name
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textBody
                    }
                    GameText {
                        width: parent.width
                        gameText: popup.quality
                        font.pixelSize: Theme.textSmall
                        color: Theme.lantern
                    }
                    GameText {
                        width: parent.width
                        height: 96
                        gameText: popup.description
                        font.pixelSize: Theme.textSmall
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignTop
                        color: Theme.textDim
                    }
                }
                GameButton {
                    id: closeButton
                    objectName: "popup.close"
                    primary: false
                    gameText: "×"
                    width: Theme.touchTarget
                    height: Theme.touchTarget
                    anchors.right: parent.right
                }
            }

            Grid {
                objectName: "popup.cells"
                visible: popup.detailed
                columns: 2
                spacing: Theme.spacing
                width: parent.width
                Repeater {
                    model: popup.cells
                    Rectangle {
                        id: cell
                        required property var modelData
                        width: (body.width - Theme.spacing) / 2
                        height: 58
                        radius: Theme.radius
                        color: modelData.extraKind === 1 ? Theme.mossDeep
                             : modelData.extraKind === 2 ? Theme.heatherDeep : Theme.slateLight
                        border.color: Theme.outline
                        border.width: Theme.outlineWidth
                        Sprite {
                            id: cellIcon
                            x: Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: cell.modelData.icon.length > 0 ? 30 : 0
                            height: 30
                            address: cell.modelData.icon
                        }
                        Column {
                            x: cellIcon.x + cellIcon.width + Theme.spacing
                            width: cell.width - x - Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            GameText {
                                width: parent.width
                                gameText: cell.modelData.name
                                font.pixelSize: 14
                                color: Theme.textDim
                            }
                            Row {
                                spacing: Theme.spacing
                                GameText {
                                    gameText: cell.modelData.value
                                    font.pixelSize: Theme.textSmall
                                    font.bold: true
                                }
                                GameText {
                                    visible: cell.modelData.extra.length > 0
                                    gameText: cell.modelData.extra
                                    font.pixelSize: Theme.textSmall
                                    font.bold: true
                                    color: cell.modelData.extraKind === 2 ? "#d6a8e8" : "#b4d98f"
                                }
                            }
                        }
                    }
                }
            }
            GameText {
                visible: popup.detailed
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                gameText: popup.critText
                font.pixelSize: Theme.textSmall
                color: Theme.lantern
            }
            Row {
                visible: popup.detailed
                spacing: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                GameButton {
                    objectName: "popup.hold.upgrade"
                    visible: !popup.canBeUpgraded
                    primary: false
                    textKey: "window.tower.upgrade.hold"
                    pressedScale: 0.97
                }
                GameButton {
                    objectName: "popup.hold.powerup"
                    primary: false
                    textKey: "window.tower.powerup.hold"
                    pressedScale: 0.97
                }
            }
            Row {
                objectName: "popup.actions"
                visible: popup.canSelect
                spacing: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                GameButton {
                    objectName: "popup.use"
                    textKey: "tower.popup.button.select"
                    primary: !popup.canBeUpgraded
                }
                ButtonView {
                    id: upgrade
                    objectName: "popup.upgrade"
                    visible: popup.canBeUpgraded
                    interactable: popup.canPay
                    width: upgradeLabel.implicitWidth + Theme.margin * 2
                    height: 64
                    Frame {
                        anchors.fill: parent
                        address: upgrade.interactable ? "Ui/button-primary" : "Ui/button-disabled"
                        border: 22
                    }
                    // The price's sprites and its warning colour are rich text.
                    GameText {
                        id: upgradeLabel
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -2
                        rich: true
                        gameText: popup.upgradeText
                        font.bold: true
                        color: upgrade.interactable ? Theme.textOnLantern : Theme.text
                    }
                }
            }
        }
    }
}
