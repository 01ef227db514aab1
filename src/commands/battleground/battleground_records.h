#pragma once

#include "commands/road/command_data_base.h"

namespace quarn {

/// A tower laying a mine.
struct SpawnMineCommandData : RpcCommandDataBase {
  quarn::Guid MineGuid;
  float PositionProgress = 0;  // a fraction of the path
  int Damage = 0;
  float Radius = 0;
  float TriggerRadius = 0;
  bool IsEnemy = false;  // on the board of `PlayerId`'s opponent
  quarn::Guid SourceTower;

  QUARN_FIELDS(MineGuid, PositionProgress, Damage, Radius, TriggerRadius, IsEnemy, SourceTower)
};

/// A mine going off.
struct DestroyMineCommandData : RpcCommandDataBase {
  quarn::Guid MineId;

  QUARN_FIELDS(MineId)
};

/// A tower laying spikes.
struct SpawnSpikesCommandData : RpcCommandDataBase {
  quarn::Guid SpikesGuid;
  int SpawnTime = 0;  // battle ms
  int Damage = 0;
  float Radius = 0;
  float PositionProgress = 0;  // a fraction of the path
  int Cooldown = 0;            // ms
  int Lifetime = 0;            // battle ms at which they wear out
  quarn::Guid SourceTower;
  bool IsEnemy = false;  // on the board of `PlayerId`'s opponent

  QUARN_FIELDS(SpikesGuid, SpawnTime, Damage, Radius, PositionProgress, Cooldown, Lifetime,
               SourceTower, IsEnemy)
};

/// Spikes wearing out.
struct DestroySpikesCommandData : RpcCommandDataBase {
  quarn::Guid SpikesGuid;

  QUARN_FIELDS(SpikesGuid)
};

}  // namespace quarn
