#pragma once

#include <array>
#include <span>

#include "battle/towers/tower_characteristics_service.h"
#include "commands/mobs/mob_movement_rpc_service.h"
#include "commands/road/invoke_command_system.h"

namespace quarn {

/// What the effects of a landing damage stand on.
struct EffectRules {
  const MatchContextProvider& Match;
  const TowerCharacteristicsService& Characteristics;
  const MobMovementRpcService& Movement;
  InvokeCommandSystem& Invoker;
  RandomService& Random;  // the device's own: a freeze's chance is drawn where the hit lands
};

/// Runs the effect of each kind that a damage carries: frost, cracked armour, a teleport back.
class DamageEffectsSystem {
 public:
  /// One effect's rule, given the tower that caused it and the hit's battle ms.
  using Effect = void (*)(const EffectRules&, const SpawnedTowerModel&, const MobModel&, int);

  explicit DamageEffectsSystem(const EffectRules& rules);

  /// In the order given.
  void ApplyEffects(const SpawnedTowerModel& source, const MobModel& mob, int battleTime,
                    std::span<const DamageEffect> effects) const;

 private:
  EffectRules _rules;
  std::array<Effect, 3> _effects{};  // by `DamageEffect`
};

/// How many slow-downs of that kind hold the mob at that time.
int GetFreezeCounter(const MobModel& mob, int battleTime, FreezeType freezeType);

}  // namespace quarn
