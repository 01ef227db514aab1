#pragma once

#include <vector>

#include "core/random/guid.h"
#include "core/records/nullable.h"
#include "data/entities/tower_entity.h"

namespace quarn {

enum class DamageEffect { Teleport, Freeze, DecreaseArmor };

/// What one attack does to one mob, with crit and armour already counted.
struct ScheduledDamage {
  Guid Mob;
  int Damage = 0;
  bool IsCrit = false;
  Nullable<std::vector<DamageEffect>> Effects;

  QUARN_FIELDS(Mob, Damage, IsCrit, Effects)
};

/// An attack decided ahead of its time, so that both devices can show it from its start.
struct ScheduledAttack {
  Guid Tower;  // the one that fires, or that laid the mine, spikes or poison
  NullableList<ScheduledDamage> Damages;
  AttackVisualType VisualType{};
  int ScheduledBattleTime = 0;
  float AdditionalProgress = 0;  // above 0, it starts from this fraction of the path

  QUARN_FIELDS(Tower, Damages, VisualType, ScheduledBattleTime, AdditionalProgress)
};

}  // namespace quarn
