import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// Along the top of the battle tab: the quests with the rewards that wait, the battle pass, and
// the co-op tickets.
Item {
    id: strip
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.margins: Theme.gap
    height: 72

    Row {
        id: buttons
        spacing: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 64 + Theme.spacing   // the settings' gear stands in the corner

        OpenQuestsButton {
            id: quests
            objectName: "quests"
            width: 140
            height: 64

            GameButton {
                objectName: "open"
                anchors.fill: parent
                primary: false
                textKey: "quests.button.open"
            }
            Badge {
                visible: quests.count > 0
                count: quests.count
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -Theme.spacing
            }
        }
        GameButton {
            objectName: "battlePass"
            primary: false
            textKey: "battle_pass.button.open"
            icon: "Sprites/Items/experience"
            width: 140
            height: 64
        }
    }
    // Beside the buttons when there is room; under them, at the right, when the time to the next
    // ticket and the advert's button stand in for the counter on a narrow screen.
    CoopTicketsPanel {
        id: tickets
        anchors.right: parent.right
        y: buttons.x + buttons.width + Theme.spacing + width <= strip.width
           ? (strip.height - height) / 2 : strip.height + Theme.spacing
    }
}
