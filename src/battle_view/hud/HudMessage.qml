import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// The tutorial's line for its current step, in the middle of its place; none outside the tutorial.
TutorialMessageView {
    id: message
    objectName: "hud.tutorial.message"
    anchors.fill: parent

    Rectangle {
        visible: message.message.length > 0
        width: parent.width
        height: line.implicitHeight + Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        radius: Theme.radius
        color: "#e61b171f"
        border.color: Theme.heather
        border.width: Theme.outlineWidth

        GameText {
            id: line
            x: Theme.gap
            width: parent.width - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            gameText: message.message
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
