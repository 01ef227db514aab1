import QtQuick
import Brindlemoor.Ui

// A dialog's buttons, side by side when they fit and one above the other when they don't.
ButtonsPopupLayerView {
    id: layer
    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight

    Flow {
        id: row
        objectName: "row"
        width: parent.width
        spacing: Theme.spacing
        
    }
}
