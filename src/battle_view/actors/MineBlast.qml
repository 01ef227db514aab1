import Brindlemoor.BattleView

// Goes off where the mine lay: no projectile, only the blast.
Projectile {
    projectile: ""
    blast: "Sprites/Bullets/mine_blast"
    blastSize: 80
    destroyDelayMs: 400
}
