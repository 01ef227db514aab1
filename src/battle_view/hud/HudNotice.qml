import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A turn of the battle that the player must not miss, over the opponent's board: its start and
// the seconds until the first creatures, or a link that failed. It comes in and goes softly.
BattleNoticeView {
    id: notice
    objectName: "hud.notice"
    anchors.fill: parent

    Rectangle {
        id: banner
        objectName: "hud.notice.banner"
        readonly property bool wanted: notice.title.length > 0
        width: parent.width
        height: lines.implicitHeight + Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        radius: Theme.radius
        color: "#ee1b171f"
        border.color: Theme.lantern
        border.width: Theme.outlineWidth
        opacity: wanted ? 1 : 0
        visible: opacity > 0
        scale: wanted ? 1 : 0.9
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Behavior on scale { NumberAnimation { duration: 250 } }

        Column {
            id: lines
            x: Theme.gap
            width: parent.width - Theme.gap * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing

            GameText {
                objectName: "hud.notice.title"
                width: parent.width
                gameText: notice.title
                font.pixelSize: Theme.textTitle
                font.bold: true
                color: Theme.lantern
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
            }
            GameText {
                objectName: "hud.notice.text"
                visible: notice.text.length > 0
                width: parent.width
                gameText: notice.text
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
