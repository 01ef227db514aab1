import Brindlemoor.BattleView

Projectile {
    projectile: "Sprites/Bullets/fire"
    projectileSize: 24
    blast: "Sprites/Bullets/fire_explosion"
    blastSize: 96
    destroyDelayMs: 400
}
