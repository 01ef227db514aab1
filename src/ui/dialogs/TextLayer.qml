import QtQuick
import Brindlemoor.Ui

// A paragraph of a dialog.
TextPopupLayerView {
    id: layer
    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight

    GameText {
        id: label
        width: parent.width
        gameText: layer.text
        color: layer.hasColor ? layer.color : Theme.text
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }
}
