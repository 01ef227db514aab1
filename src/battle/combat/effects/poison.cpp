#include "battle/combat/effects/poison.h"

#include <algorithm>

#include "commands/mobs/mob_records.h"

namespace quarn {

void PoisonMobSystem::Poison(const SpawnedTowerModel& tower, const MobModel& mob,
                             int attackTime) const {
  if (!_match.GetOwnContext()) return;
  _invoker.Invoke(PoisonMobCommandData{
      .MobGuid = mob.Guid,
      .Damage = _characteristics.GetInt(tower, CharacteristicsType::PoisonDamage, 0),
      .Interval = _characteristics.GetInt(tower, CharacteristicsType::Interval, 1),
      .PoisonTime = attackTime,
      .SourceTower = tower.Guid});
}

void PoisonUpdateSystem::FixedUpdate() const {
  const BattleContext* own = _match.GetOwnContext();
  if (!own || !_match.GetContext().Is(BattleStatus::InBattle)) return;
  Tick(*own, false);
  const BattleContext* enemy = _match.GetEnemyContext();
  if (enemy && (_match.GetContext().Offline || enemy->IsBot)) Tick(*enemy, true);
}

void PoisonUpdateSystem::Tick(const BattleContext& board, bool isEnemy) const {
  const int now = _time.GetBattleTime(board);
  // On most steps no poison anywhere is due, and then the living aren't gathered: they are the
  // board's mobs and, in co-op, some of its partner's.
  const auto isDue = [now](const auto& mob) { return mob->Poison && mob->Poison->NextTime <= now; };
  const BattleContext* partner = _match.GetEnemyBattleContext(board.PlayerId);
  if (std::ranges::none_of(board.SpawnedMobs, isDue) &&
      (!partner || std::ranges::none_of(partner->SpawnedMobs, isDue)))
    return;
  for (const auto& mob : _mobs.GetAliveMobs(board, now)) {
    std::optional<quarn::Poison>& ticking = mob->Poison;
    if (!ticking || ticking->NextTime > now) continue;
    const quarn::Poison poison = *ticking;
    // Ticks are kept apart by this device alone: the attack carries their damage.
    ticking->NextTime = SaturatingAdd(now, std::max(poison.Interval, 1));
    const auto damage = _damages.Create(poison.SourceTower, *mob, poison.Damage, now, {});
    if (!damage) continue;
    _attacks.ScheduleAttack(poison.SourceTower, {&*damage, 1}, 0, isEnemy, AttackVisualType::None);
  }
}

}  // namespace quarn
