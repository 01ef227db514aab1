import Brindlemoor.BattleView

Projectile {
    destroyDelayMs: 250
}
