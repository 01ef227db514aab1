import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A section of the shop's own: its name and `count` offers, filled from the game data's section.
StaticShopSectionView {
    id: section
    property int count: 3

    width: parent ? parent.width : 492
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacing

        GameText {
            gameText: section.title
            width: parent.width
            height: 52
            font.pixelSize: Theme.textBody
            font.bold: true
            color: Theme.lantern
        }
        Grid {
            // Three to a row, more where the window is wide.
            columns: Math.max(3, Math.floor((section.width + Theme.gap) / (150 + Theme.gap)))
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: section.count
                ShopItem {}
            }
        }
    }
}
