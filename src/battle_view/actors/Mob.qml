import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A bog creature on the path. Its health stands on a dark tab below it; the one nearest to
// leaking wears a lantern ring and a chevron, so a late wave's danger shows at a glance. Every tab
// is drawn over every creature; in a crowd a tab gives way to the one nearer the front that it
// would cover.
MobActor {
    id: mob
    width: [42, 50, 58, 78][size]
    height: width

    Sprite {
        visible: mob.lead
        address: "Sprites/Board/lead"
        width: parent.width * 1.3
        height: width
        anchors.centerIn: parent
    }
    Sprite {
        objectName: "icon"
        address: mob.icon
        anchors.fill: parent
    }
    Sprite {
        objectName: "ice"
        address: "Sprites/Board/ice"
        anchors.fill: parent
        opacity: mob.iceOpacity
        visible: mob.iceOpacity > 0
    }
    Sprite {
        objectName: "net"
        address: "Sprites/Board/net"
        anchors.fill: parent
        visible: mob.netShown
    }
    Rectangle {
        // The tab lies in the actor layer, not in the creature, so that no neighbour's picture is
        // drawn over it; it follows the creature and grows and shrinks with it. In a crowd the
        // labels nearer the front are kept clear: the others fade out under them.
        objectName: "healthTab"
        parent: mob.parent
        z: mob.labelZ
        visible: mob.visible && mob.healthText.length > 0 && opacity > 0
        opacity: mob.labelShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        x: mob.x + (mob.width - width) / 2
        y: mob.y + mob.height + 12 - height
        scale: mob.scale
        width: health.implicitWidth + Theme.spacing
        height: 24
        radius: height / 2
        color: Theme.peat
        border.width: 1.5
        border.color: mob.lead ? Theme.lantern : Theme.outline

        Text {
            id: health
            anchors.centerIn: parent
            text: mob.healthText
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }
}
