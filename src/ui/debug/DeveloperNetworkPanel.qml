import QtQuick
import Brindlemoor.Ui

// The developers' network switches, over every screen and dialog (a dialog that waits for the link
// must not hide the switch that brings it back): a small tab at the left edge that opens into a
// loss of the link and a quit of the room. Only a developer's switch shows it; its texts are the
// developers' own.
Item {
    id: strip
    property bool linkLost      // the client drops all its traffic
    property bool open: false   // the tab's own look: open or folded

    anchors.left: parent.left
    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: 120   // below the boards' meeting row, clear of the HUD's panels
    width: row.width
    height: row.height
    z: 100

    Row {
        id: row
        spacing: Theme.spacing

        GameButton {
            objectName: "dev.network"
            gameText: strip.linkLost ? "Net lost" : "Net"
            primary: strip.linkLost
            opacity: 0.85
            onClicked: strip.open = !strip.open
        }
        GameButton {
            objectName: "dev.connectionLoss"
            visible: strip.open
            gameText: strip.linkLost ? "Link back" : "Lose link"
            primary: false
        }
        GameButton {
            objectName: "dev.quitRoom"
            visible: strip.open
            gameText: "Quit room"
            primary: false
        }
    }
}
