#include "battle/combat/schedule_attack_system.h"

#include <algorithm>

#include "commands/towers/tower_records.h"

namespace quarn {

bool ScheduleAttackSystem::ScheduleAttack(const SpawnedTowerModel& source, const MobModel* mob,
                                          int scheduledTime, bool isEnemy, const Hit& hit) const {
  if (!mob) return false;
  const ScheduledDamage damage =
      _damages.Create(source, *mob, hit.Damage, hit.Modifier, hit.KillMob, hit.Effects);
  return ScheduleAttack(source.Guid, {&damage, 1}, scheduledTime, isEnemy,
                        source.Entity->AttackVisualType);
}

template <class MobOf>
bool ScheduleAttackSystem::File(const Guid& source, std::vector<Nullable<ScheduledDamage>> damages,
                                int scheduledTime, bool isEnemy, AttackVisualType visualType,
                                float additionalProgress, const MobOf& mobOf) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  if (damages.empty() || !board) return false;
  // From now on this device's towers count the damage as on its way, so that no other tower
  // spends a shot on a mob that it will kill. One that lands at once is on its way from now: a
  // mine's blast and a poison's tick take as long as any hit to come back from the room.
  const int aimedAt = std::max(scheduledTime, _time.GetBattleTime(*board));
  for (std::size_t i = 0; i < damages.size(); ++i) {
    if (MobModel* mob = mobOf(i))
      mob->DamagesOnTheirWay.push_back({.Value = damages[i].Damage, .Time = aimedAt});
  }
  ScheduledAttack attack{.Tower = source,
                         .VisualType = visualType,
                         .ScheduledBattleTime = scheduledTime,
                         .AdditionalProgress = additionalProgress};
  attack.Damages.Emplace() = std::move(damages);
  _invoker.Invoke(ScheduleAttackCommandData{.ScheduledAttack = std::move(attack),
                                            .TargetPlayer = board->PlayerId});
  return true;
}

bool ScheduleAttackSystem::ScheduleAttack(const SpawnedTowerModel& source,
                                          std::span<const std::shared_ptr<MobModel>> mobs,
                                          int scheduledTime, bool isEnemy, const Hit& hit) const {
  std::vector<Nullable<ScheduledDamage>> damages;  // as the attack holds them
  damages.reserve(mobs.size());
  for (const auto& mob : mobs) {
    damages.push_back(
        _damages.Create(source, *mob, hit.Damage, hit.Modifier, hit.KillMob, hit.Effects));
  }
  // The targets stand on the boards, and a mob's Guid names it on every board, so they are the
  // damages' mobs without a search.
  return File(source.Guid, std::move(damages), scheduledTime, isEnemy,
              source.Entity->AttackVisualType, 0, [&](std::size_t i) { return mobs[i].get(); });
}

bool ScheduleAttackSystem::ScheduleAttack(const Guid& source,
                                          std::span<const ScheduledDamage> damages,
                                          int scheduledTime, bool isEnemy,
                                          AttackVisualType visualType,
                                          float additionalProgress) const {
  return File(source, std::vector<Nullable<ScheduledDamage>>(damages.begin(), damages.end()),
              scheduledTime, isEnemy, visualType, additionalProgress,
              [&](std::size_t i) { return _match.LocateMob(damages[i].Mob).Mob; });
}

}  // namespace quarn
