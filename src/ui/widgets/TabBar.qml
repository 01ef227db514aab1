import QtQuick
import Brindlemoor.Ui

// The row of tabs along the bottom of a screen; its tabs share the width evenly.
Item {
    default property alias tabs: row.data
    implicitHeight: 96 + Theme.spacing

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.slate }
            GradientStop { position: 1; color: Theme.peat }
        }
        Rectangle {
            width: parent.width
            height: Theme.outlineWidth
            color: Theme.outline
        }
    }
    // Each tab places itself in it (TabButton): a layout here would bring Qt Quick Layouts' whole
    // module into the loading of the first screen for the sake of three widths.
    Item {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
    }
}
