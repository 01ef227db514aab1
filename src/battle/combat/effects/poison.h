#pragma once

#include "battle/combat/schedule_attack_system.h"
#include "commands/mobs/spawned_mob_rpc_service.h"

namespace quarn {

/// Poisons a tower's target, in place of any poison before.
class PoisonMobSystem {
 public:
  PoisonMobSystem(const MatchContextProvider& match,
                  const TowerCharacteristicsService& characteristics, InvokeCommandSystem& invoker)
      : _match(match), _characteristics(characteristics), _invoker(invoker) {}

  /// The first tick falls one interval after `attackTime`.
  void Poison(const SpawnedTowerModel& tower, const MobModel& mob, int attackTime) const;

 private:
  const MatchContextProvider& _match;
  const TowerCharacteristicsService& _characteristics;
  InvokeCommandSystem& _invoker;
};

/// Turns each poison tick that falls due into an attack, on the boards this device simulates.
class PoisonUpdateSystem {
 public:
  PoisonUpdateSystem(const MatchContextProvider& match, const ITimeProvider& time,
                     const SpawnedMobRpcService& mobs, const ScheduledDamageFactory& damages,
                     const ScheduleAttackSystem& attacks)
      : _match(match), _time(time), _mobs(mobs), _damages(damages), _attacks(attacks) {}

  void FixedUpdate() const;

 private:
  void Tick(const BattleContext& board, bool isEnemy) const;

  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const SpawnedMobRpcService& _mobs;
  const ScheduledDamageFactory& _damages;
  const ScheduleAttackSystem& _attacks;
};

}  // namespace quarn
