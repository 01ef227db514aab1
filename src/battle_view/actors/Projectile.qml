import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A projectile in the tower's colour and the effect it leaves where it lands. The bullet templates
// differ only in their sprites, sizes and how long the effect shows.
BulletActor {
    id: bullet
    property string projectile: "Sprites/Bullets/bullet"
    property string blast: "Sprites/Bullets/burst"
    property real projectileSize: 18
    property real blastSize: 36

    width: projectileSize
    height: projectileSize
    z: -5

    Item {
        anchors.fill: parent
        visible: !bullet.exploding
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 1.2
            height: width
            radius: width / 2
            color: bullet.tint
            opacity: 0.55
            visible: bullet.projectile.length > 0
        }
        Sprite {
            anchors.fill: parent
            address: bullet.projectile
            visible: address.length > 0
        }
    }

    Sprite {
        id: effect
        anchors.centerIn: parent
        width: bullet.blastSize
        height: bullet.blastSize
        address: bullet.blast
        rotation: -bullet.rotation
        visible: bullet.exploding && address.length > 0
        // It bursts out at once and then holds until the bullet is free again.
        scale: visible ? 1 : 0.4
        Behavior on scale { NumberAnimation { duration: 150 } }
    }
}
