import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Over the whole battle screen: the tutorial's line and hand, and the question before leaving.
Item {
    anchors.fill: parent

    TutorialMessageView {
        id: message
        objectName: "hud.tutorial.message"
        width: Math.min(parent.width, 540) - Theme.margin * 2
        height: line.implicitHeight + Theme.gap * 2
        anchors.horizontalCenter: parent.horizontalCenter
        // Over the middle of the opponent's board, which the tutorial's bot leaves empty: on the
        // player's own board it would hide the stones and mobs that the line talks about. The
        // 540×960 field stands centred in the screen, its opponent's board 64 to 344 down.
        y: (parent.height - 960) / 2 + 204 - height / 2
        visible: message.message.length > 0

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "#e61b171f"
            border.color: Theme.heather
            border.width: Theme.outlineWidth
        }
        GameText {
            id: line
            x: Theme.gap
            width: parent.width - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            gameText: message.message
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
        }
    }

    FingerPointer {}
}
