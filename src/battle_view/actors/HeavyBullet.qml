import Brindlemoor.BattleView

Projectile {
    projectile: "Sprites/Bullets/heavy"
    projectileSize: 24
    blastSize: 44
    destroyDelayMs: 300
}
