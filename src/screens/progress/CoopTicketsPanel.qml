import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The co-op tickets: so many of the most, or the time to the next and a button to earn one by
// watching an advert.
CoopTicketsView {
    id: panel
    width: row.implicitWidth
    height: 64

    Row {
        id: row
        spacing: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter

        Counter {
            objectName: "counter"
            visible: panel.counterShown
            icon: "Sprites/Items/ticket"
            gameText: panel.counterText
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            visible: panel.timerShown
            spacing: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter

            Sprite {
                address: "Sprites/Items/ticket"
                width: 40
                height: 40
                opacity: 0.45
                anchors.verticalCenter: parent.verticalCenter
            }
            ShopCountdown {
                objectName: "timer"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        GameButton {
            objectName: "ads"
            visible: panel.adsShown
            icon: "Ui/advert"
            gameText: "+"
            width: 72
            height: 56
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
