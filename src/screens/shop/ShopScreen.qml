import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The shop tab's page: the timed sections of the main shop, then the shop's own sections, in one
// list that scrolls by drag and by wheel.
Item {
    id: screen
    anchors.fill: parent

    Flickable {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        contentWidth: width
        contentHeight: column.implicitHeight + Theme.margin * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: column
            y: Theme.spacing
            width: list.width
            spacing: Theme.gap

            ShopListContainerView {
                objectName: "mainShop"
                width: parent.width
                height: sections.implicitHeight

                Column {
                    id: sections
                    objectName: "container"
                    width: parent.width
                    spacing: Theme.spacing
                }
            }
            StaticShopSection { shopSection: "shop.section.chests"; count: 3 }
            StaticShopSection { shopSection: "shop.section.soft"; count: 3 }
            StaticShopSection { shopSection: "shop.section.hard"; count: 6 }
        }
    }
    // Where the list goes on: a thin amber mark along the right edge.
    Rectangle {
        visible: list.contentHeight > list.height
        x: parent.width - Theme.spacing - width
        y: list.visibleArea.yPosition * list.height
        width: 4
        height: Math.max(Theme.gap, list.visibleArea.heightRatio * list.height)
        radius: 2
        color: Theme.lantern
        opacity: 0.6
    }
}
