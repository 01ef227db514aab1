/*
 * Turns an attack that has fallen due into what the player sees and, where this device simulates
 * the board, into hit commands. HitMobs finds the tower's board and hands the attack to
 * AttackHandleSystem, which gives it to a presenter or lands it at once. As a damage arrives, Land
 * sends its command first and the hit handlers hear of it after. Presenters and handlers are held
 * as plain pointers, so they must outlive their use here.
 */
#include "battle/combat/attack_landing.h"

#include "commands/mobs/mob_records.h"

namespace quarn {

ITowerAttackPresenter* AttackHandleSystem::PresenterFor(AttackVisualType look) const {
  for (ITowerAttackPresenter* presenter : _presenters) {
    if (presenter->VisualType() == look) return presenter;
  }
  // Null makes HandleAttack land every damage at once.
  return nullptr;
}

void AttackHandleSystem::Show(ITowerAttackPresenter& presenter, const SpawnedTowerModel& tower,
                              const ScheduledAttack& attack, bool isEnemy,
                              std::function<void(const ScheduledDamage&)> onArrived) {
  // The damages are copied: the presenter may call back after the attack has left its list.
  presenter.HandleAttack(
      tower, attack,
      [this, damages = attack.Damages, isEnemy, onArrived = std::move(onArrived)](int index) {
        const auto* damage = ElementAt(damages, index);
        if (!damage) return;
        // The callback holds `this`, so the system must outlive any attack still being shown.
        onArrived(*damage);
        ReportArrival(*damage, isEnemy);
      });
}

void AttackHandleSystem::ReportArrival(const ScheduledDamage& damage, bool isEnemy) {
  if (_hitHandlers.empty()) return;  // and no need to find the mob
  const auto mob = _mobs.GetSpawnedMob(damage.Mob);
  if (!mob) return;
  const auto handlers = _hitHandlers;  // a handler may add another
  for (IHitMobHandler* handler : handlers) handler->OnMobHit(*mob, damage, isEnemy);
}

bool HitMobSystem::Simulates(const BattleContext& board) const {
  // False only for an online opponent's board that no bot plays.
  return !_match.IsEnemy(board) || board.IsBot || _match.GetContext().Offline;
}

void HitMobSystem::HitMobs(const ScheduledAttack& attack) {
  const BattleContext* board = _match.FindContextByTower(attack.Tower);
  if (!board) {
    // The tower has gone, merged or swept away, and its attack with it.
    for (const ScheduledDamage& damage : attack.Damages) {
      // The damage was counted against the mob when the attack was filed; left there, it would
      // keep other towers sparing a mob that this hit never reaches.
      if (MobModel* mob = _match.LocateMob(damage.Mob).Mob)
        mob->ForgetDamageOnItsWay(damage.Damage);
    }
    return;
  }
  // The callback shares ownership of the tower, which may leave the board before the damage lands.
  auto tower = FindActor(board->SpawnedTowers, attack.Tower);
  const bool isEnemy = _match.IsEnemy(*board);
  const bool sendsHits = Simulates(*board);
  _handler.HandleAttack(
      *tower, attack, isEnemy,
      [this, tower, player = board->PlayerId, sendsHits](const ScheduledDamage& damage) {
        if (sendsHits) Land(tower, player, damage);
      });
}

void HitMobSystem::Land(const std::shared_ptr<SpawnedTowerModel>& tower, const Guid& boardPlayer,
                        const ScheduledDamage& damage) {
  const BattleContext* own = _match.GetOwnContext();
  if (!_match.GetContext().Is(BattleStatus::InBattle) || !own) return;
  // The moment of landing on the own board's clock, not the attack's scheduled time.
  const int hitTime = _time.GetBattleTime(*own);

  // In co-op a tower may hit the partner's mobs too.
  std::shared_ptr<MobModel> mob;
  // Either board may be null; the first one that holds the mob wins.
  for (const BattleContext* board :
       {_match.GetBattleContext(boardPlayer), _match.GetEnemyBattleContext(boardPlayer)}) {
    if (board && !mob) mob = FindActor(board->SpawnedMobs, damage.Mob);
  }
  if (!mob) return;

  _invoker.Invoke(HitMobCommandData{.MobGuid = damage.Mob,
                                    .Damage = damage.Damage,
                                    .DamageTime = hitTime,
                                    .IsCrit = damage.IsCrit,
                                    .OnKillGuid = _guids.New(),
                                    .SourceGuid = tower->Guid});
  // Effects follow the hit command and carry the same time. The shared pointer keeps the mob valid
  // even if that command removed it from its board.
  if (!damage.Effects.empty()) _effects.ApplyEffects(*tower, *mob, hitTime, damage.Effects);
}

}  // namespace quarn
