import QtQuick
import Brindlemoor.Ui

// The developers' panel: only a developer's switch shows it. Its texts are the developers' own.
Panel {
    id: panel
    property string lootId
    property string towerId

    width: 300
    height: column.implicitHeight + padding * 2
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: Theme.gap
    anchors.topMargin: 88   // under the battle tab's strip, above its buttons
    z: 1

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacing

        GameText {
            gameText: "Developer"
            font.pixelSize: Theme.textSmall
            color: Theme.textDim
        }
        GameButton {
            objectName: "dev.tickets"
            gameText: "+5 co-op tickets"
            primary: false
            width: parent.width
        }
        Row {
            spacing: Theme.spacing
            width: parent.width
            GameButton {
                objectName: "dev.loot"
                gameText: "Give " + panel.lootId
                primary: false
                width: parent.width - next.width - Theme.spacing
            }
            GameButton {
                id: next
                objectName: "dev.nextLoot"
                gameText: ">"
                primary: false
            }
        }
        Row {
            spacing: Theme.spacing
            width: parent.width
            GameButton {
                objectName: "dev.tower"
                gameText: "Deck of " + panel.towerId
                primary: false
                width: parent.width - nextTower.width - Theme.spacing
            }
            GameButton {
                id: nextTower
                objectName: "dev.nextTower"
                gameText: ">"
                primary: false
            }
        }
        // As many to a line as fit in the panel
        Flow {
            spacing: Theme.spacing
            width: parent.width
            GameButton {
                objectName: "dev.preview"
                gameText: "Preview"
                primary: false
            }
            GameButton {
                objectName: "dev.dialog"
                gameText: "Dialog"
                primary: false
            }
            GameButton {
                objectName: "dev.sound"
                gameText: "Sound"
                primary: false
            }
        }
    }
}
