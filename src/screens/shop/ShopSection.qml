import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// A panel of offers, three to a row.
ShopSectionView {
    width: parent ? parent.width : 492
    height: grid.implicitHeight

    Grid {
        id: grid
        objectName: "container"
        columns: 3
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
