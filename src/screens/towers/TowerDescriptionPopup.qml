import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A tower's description: card and texts on top, its characteristics two to a row, the crit power,
// and for an owned card the buttons to use it, level it up, or hold for a peek.
TowerDescriptionPopupView {
    id: popup
    anchors.fill: parent

    PopupPanel {
        id: panel
        motion: popup
        titleText: popup.name
        panelWidth: 520

        Column {
            id: body
            width: parent.width
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: Math.max(150, blurb.implicitHeight)
                TowerCard {
                    id: shownCard
                    objectName: "popup.card"
                    width: 106
                    height: 150
                    showBar: true
                    enabled: false
                }
                Column {
                    id: blurb
                    x: 122
                    width: parent.width - x
                    spacing: 4
                    GameText {
                        width: parent.width
                        gameText: popup.quality
                        font.pixelSize: Theme.textSmall
                        color: Theme.lantern
                    }
                    GameText {
                        width: parent.width
                        gameText: popup.description
                        font.pixelSize: Theme.textSmall
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: Theme.textDim
                    }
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
                        width: ((parent ? parent.width : 0) - Theme.spacing) / 2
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
                PeekButton {
                    objectName: "popup.hold.upgrade"
                    // A card at the top has no next level to peek at.
                    visible: !popup.canBeUpgraded && !shownCard.atTop
                    textKey: "window.tower.upgrade.hold"
                }
                PeekButton {
                    objectName: "popup.hold.powerup"
                    textKey: "window.tower.powerup.hold"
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
