#pragma once

#include "data/match/actor_model.h"

namespace quarn {

/// Lies on the path, and bursts once when a mob comes near.
struct MineModel : ActorModel {
  int Damage = 0;
  float Radius = 0;  // of the blast
  float TriggerRadius = 0;
  float PositionProgress = 0;  // a fraction of the path
  quarn::Guid TowerSource;

  QUARN_FIELDS(Damage, Radius, TriggerRadius, PositionProgress, TowerSource)
};

/// Lies on the path, and hurts every mob that crosses it until it wears out.
struct SpikesModel : ActorModel {
  int Damage = 0;
  float Radius = 0;
  float PositionProgress = 0;  // a fraction of the path
  int Cooldown = 0;            // ms for which a hurt mob is spared
  int Lifetime = 0;            // battle ms after which it is removed
  int SpawnTime = 0;           // battle ms
  quarn::Guid TowerSource;

  QUARN_FIELDS(Damage, Radius, PositionProgress, Cooldown, Lifetime, SpawnTime, TowerSource)
};

}  // namespace quarn
