import QtQuick
import Brindlemoor.Ui

// The strip along the top of a screen, below the safe area: counters on the left, whatever the
// screen adds on the right.
Item {
    default property alias content: row.data
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.peat }
            GradientStop { position: 1; color: Theme.slate }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.outlineWidth
            color: Theme.outline
        }
    }
    Row {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.spacing
    }
}
