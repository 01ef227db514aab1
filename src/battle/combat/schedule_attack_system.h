#pragma once

#include <span>
#include <vector>

#include "battle/combat/scheduled_damage_factory.h"
#include "commands/road/invoke_command_system.h"
#include "data/match/time_provider.h"

namespace quarn {

/// Sends a firing's damages as one attack, filed on the attacking board by every device.
class ScheduleAttackSystem {
 public:
  ScheduleAttackSystem(const MatchContextProvider& match, const ITimeProvider& time,
                       const ScheduledDamageFactory& damages, InvokeCommandSystem& invoker)
      : _match(match), _time(time), _damages(damages), _invoker(invoker) {}

  /// The damage characteristic, its modifier, the kill and the effects are the same for every mob.
  struct Hit {
    CharacteristicsType Damage = CharacteristicsType::Damage;
    CharacteristicsType Modifier = CharacteristicsType::None;
    bool KillMob = false;
    DamageEffects Effects;
  };

  // Each answers whether it sent anything: nothing goes without a mob or a damage.

  bool ScheduleAttack(const SpawnedTowerModel& source, const MobModel* mob, int scheduledTime,
                      bool isEnemy, const Hit& hit) const;

  /// Shown as the tower's kind is.
  bool ScheduleAttack(const SpawnedTowerModel& source,
                      std::span<const std::shared_ptr<MobModel>> mobs, int scheduledTime,
                      bool isEnemy, const Hit& hit) const;

  /// A `scheduledTime` of 0 lands at once. `additionalProgress` above 0 starts the shot at that
  /// fraction of the path.
  bool ScheduleAttack(const Guid& source, std::span<const ScheduledDamage> damages,
                      int scheduledTime, bool isEnemy, AttackVisualType visualType,
                      float additionalProgress = 0) const;

 private:
  /// Files the attack, which takes the damages over. `mobOf(i)` is the mob of `damages[i]`, null
  /// when none stands on a board.
  template <class MobOf>
  bool File(const Guid& source, std::vector<Nullable<ScheduledDamage>> damages, int scheduledTime,
            bool isEnemy, AttackVisualType visualType, float additionalProgress,
            const MobOf& mobOf) const;

  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const ScheduledDamageFactory& _damages;
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
