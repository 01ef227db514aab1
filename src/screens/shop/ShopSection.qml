import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A panel of offers, three or more to a row.
ShopSectionView {
    id: section
    width: parent ? parent.width : 492
    height: grid.implicitHeight

    Grid {
        id: grid
        objectName: "container"
        // Three to a row, more where the window is wide.
        columns: Math.max(3, Math.floor((section.width + Theme.gap) / (150 + Theme.gap)))
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
