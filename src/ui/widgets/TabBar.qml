import QtQuick
import QtQuick.Layouts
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
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing
    }
}
