import QtQuick
import Brindlemoor.Ui

// Five stars to rate with; a star and those before it light when pressed.
StarsPopupLayerView {
    id: layer
    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing

        Repeater {
            model: 5
            StarButtonView {
                id: star
                required property int index
                objectName: "star" + index
                width: 64
                height: 64
                pressMs: Theme.pressMs

                Sprite {
                    anchors.fill: parent
                    address: star.filled ? "Ui/star-filled" : "Ui/star-empty"
                }
            }
        }
    }
}
