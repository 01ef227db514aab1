import QtQuick
import Brindlemoor.Ui

// A paragraph of a dialog set in a sunken well, for what the player should read first.
TextPopupLayerView {
    id: layer
    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight + Theme.gap * 2

    Panel {
        anchors.fill: parent
        deep: true
    }
    GameText {
        id: label
        x: Theme.gap
        y: Theme.gap
        width: parent.width - Theme.gap * 2
        gameText: layer.text
        color: layer.hasColor ? layer.color : Theme.text
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }
}
