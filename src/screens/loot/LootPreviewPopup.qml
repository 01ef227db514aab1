import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// What a loot gives: its items in one row, its cards in another, each an icon over its amount,
// and the button that buys or takes it. It takes no tap while it closes.
LootPreviewPopupView {
    id: popup
    anchors.fill: parent

    readonly property real entryWidth: 120   // of an Entry

    function rowWidth(count: int, room: real): real {
        const columns = Math.max(1, Math.min(count, Math.floor((room + Theme.spacing)
                                                               / (popup.entryWidth + Theme.spacing))));
        return columns * (popup.entryWidth + Theme.spacing) - Theme.spacing;
    }

    component Entry: Item {
        id: entry
        required property var modelData
        property string fallback
        width: 120   // the popup's entryWidth
        height: 124
        // A card yet to be drawn: the back of a card inside its quality's frame.
        Sprite {
            visible: entry.modelData.unknown === true
            address: "Sprites/Items/card"
            width: 60
            height: 60
            anchors.centerIn: picture
        }
        Sprite {
            id: picture
            width: 88
            height: 88
            anchors.horizontalCenter: parent.horizontalCenter
            address: entry.modelData.icon.length > 0 ? entry.modelData.icon : entry.fallback
        }
        GameText {
            objectName: "preview.amount"
            anchors.top: picture.bottom
            anchors.topMargin: 4
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            gameText: entry.modelData.amount
            fontSizeMode: Text.HorizontalFit   // a range such as "x250-350" fits
            minimumPixelSize: Theme.textSmall
            font.bold: true
            color: Theme.lantern
        }
    }

    PopupPanel {
        id: panel
        motion: popup
        titleText: popup.title
        panelWidth: 500
        enabled: !popup.closing

        Column {
            width: parent.width
            spacing: Theme.spacing

            Flow {
                objectName: "preview.items"
                visible: popup.items.length > 0
                // As wide as its entries, in the middle: a lone entry stands under the title.
                width: popup.rowWidth(popup.items.length, parent.width)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Repeater {
                    model: popup.items
                    Entry { fallback: "Sprites/Items/soft" }
                }
            }
            Flow {
                objectName: "preview.towers"
                visible: popup.towers.length > 0
                // As wide as its entries, in the middle: a lone entry stands under the title.
                width: popup.rowWidth(popup.towers.length, parent.width)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Repeater {
                    model: popup.towers
                    Entry { fallback: "Sprites/Items/tower_card" }
                }
            }
        }

        actions: ButtonView {
            id: action
            objectName: "preview.action"
            visible: popup.actionShown
            interactable: popup.actionInteractable
            width: Math.max(200, label.implicitWidth + Theme.margin * 2)
            height: 64
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            Frame {
                anchors.fill: parent
                address: action.interactable ? "Ui/button-primary" : "Ui/button-disabled"
                border: 22
            }
            GameText {
                id: label
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                rich: true
                gameText: popup.actionText
                font.bold: true
            }
        }
    }
}
