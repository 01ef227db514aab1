import Brindlemoor.BattleView

Projectile {
    projectile: "Sprites/Bullets/spark"
    projectileSize: 22
    blast: "Sprites/Bullets/chain_flash"
    blastSize: 52
    destroyDelayMs: 250
}
