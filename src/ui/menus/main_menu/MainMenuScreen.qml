import QtQuick
import Brindlemoor.Ui

MainMenuView {
    id: menu
    anchors.fill: parent

    // MenuType numbers
    readonly property int mainTab: 1
    readonly property int deckTab: 4
    readonly property int shopTab: 5

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b2038" }
            GradientStop { position: 0.6; color: Theme.slate }
            GradientStop { position: 1; color: Theme.peat }
        }
    }
    SafeArea {
        HeaderBar {
            id: header
            width: parent.width

            Column {
                width: header.width - soft.width - hard.width - Theme.gap * 2 - Theme.spacing * 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                NicknameLabel {
                    objectName: "nickname"
                    width: parent.width
                }
                LevelProgress {
                    objectName: "levelProgress"
                    width: parent.width
                    height: 30
                }
            }
            MoneyCounter {
                id: soft
                objectName: "counter.soft"
                itemId: "item.soft"
                iconAddress: "Sprites/Items/soft"
                anchors.verticalCenter: parent.verticalCenter
            }
            MoneyCounter {
                id: hard
                objectName: "counter.hard"
                itemId: "item.hard"
                iconAddress: "Sprites/Items/hard"
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // The pages of the three tabs, one shown at a time; each tab's screens go in its own.
        Item {
            id: pages
            anchors.top: header.bottom
            anchors.bottom: tabs.top
            width: parent.width

            Sprite {
                address: "Ui/emblem"
                width: 160
                height: 160
                anchors.centerIn: parent
                opacity: 0.25
                visible: menu.currentTab === menu.mainTab   // it would peek between the shop's rows
            }
            // Money earned with no source pressed flies from the middle of the page.
            FlyingIconStartPosition {
                itemId: "item.soft"
                anchors.centerIn: parent
            }
            FlyingIconStartPosition {
                itemId: "item.hard"
                anchors.centerIn: parent
            }
            Item {
                objectName: "page.shop"
                anchors.fill: parent
                visible: menu.currentTab === menu.shopTab
            }
            Item {
                objectName: "page.battle"
                anchors.fill: parent
                visible: menu.currentTab === menu.mainTab
            }
            Item {
                objectName: "page.deck"
                anchors.fill: parent
                visible: menu.currentTab === menu.deckTab
            }
        }

        TabBar {
            id: tabs
            width: parent.width
            anchors.bottom: parent.bottom

            TabButton {
                objectName: "tab.shop"
                textKey: "window.tab.shop"
                icon: "Ui/tab-shop"
                current: menu.currentTab === menu.shopTab

            }
            TabButton {
                objectName: "tab.battle"
                textKey: "window.tab.battle"
                icon: "Ui/tab-battle"
                current: menu.currentTab === menu.mainTab

            }
            TabButton {
                objectName: "tab.deck"
                textKey: "window.tab.deck"
                icon: "Ui/tab-deck"
                current: menu.currentTab === menu.deckTab

            }
        }
    }
}
