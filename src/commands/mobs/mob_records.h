#pragma once

#include "commands/road/command_data_base.h"
#include "data/entities/tower_entity.h"

namespace quarn {

/// A mob entering the sender's board, the opponent's, or both.
struct SpawnMobCommandData : RpcCommandDataBase {
  NullableString MobId;
  int SpawnTime = 0;  // battle ms
  bool SenderSide = false;
  bool EnemySide = false;
  quarn::Guid SenderSideGuid;
  quarn::Guid EnemySideGuid;
  int OverrideHealth = 0;              // 0 or less leaves it to the wave
  bool IgnoreSpawnTimeOffset = false;  // needn't keep its distance from the mob before

  QUARN_FIELDS(MobId, SpawnTime, SenderSide, EnemySide, SenderSideGuid, EnemySideGuid,
               OverrideHealth, IgnoreSpawnTimeOffset)
};

/// The segment's boss entering both boards.
struct SpawnBossCommandData : RpcCommandDataBase {
  int SpawnTime = 0;  // battle ms
  quarn::Guid SenderSideGuid;
  quarn::Guid EnemySideGuid;

  QUARN_FIELDS(SpawnTime, SenderSideGuid, EnemySideGuid)
};

/// A tower's damage landing on a mob.
struct HitMobCommandData : RpcCommandDataBase {
  quarn::Guid MobGuid;
  int Damage = 0;
  std::int64_t DamageTime = 0;  // battle ms
  bool IsCrit = false;
  quarn::Guid OnKillGuid;  // identity of the mob that a kill sends to the other board
  quarn::Guid SourceGuid;

  QUARN_FIELDS(MobGuid, Damage, DamageTime, IsCrit, OnKillGuid, SourceGuid)
};

/// A mob reaching the end of `PlayerId`'s path.
struct HitPlayerCommandData : RpcCommandDataBase {
  int Damage = 0;  // not read: the mob's kind decides
  quarn::Guid MobGuid;

  QUARN_FIELDS(Damage, MobGuid)
};

/// A poison taking hold, in place of any before it.
struct PoisonMobCommandData : RpcCommandDataBase {
  quarn::Guid MobGuid;
  int Damage = 0;      // of each tick
  int Interval = 0;    // ms
  int PoisonTime = 0;  // battle ms, one interval before the first tick
  quarn::Guid SourceTower;

  QUARN_FIELDS(MobGuid, Damage, Interval, PoisonTime, SourceTower)
};

/// A mob being slowed.
struct FreezeMobCommandData : RpcCommandDataBase {
  quarn::Guid Mob;
  int StartTime = 0;  // battle ms
  int EndTime = 0;    // 0: for good
  float SpeedMod = 0;
  int TowerMaxFreezes = 0;  // 0 or less: no limit
  quarn::FreezeType FreezeType{};

  QUARN_FIELDS(Mob, StartTime, EndTime, SpeedMod, TowerMaxFreezes, FreezeType)
};

/// A crack in a mob's armour.
struct ArmorDecreaseCommandData : RpcCommandDataBase {
  quarn::Guid Mob;
  float DecreaseValue = 0;
  int Time = 0;  // battle ms
  int MaxDecreases = 0;

  QUARN_FIELDS(Mob, DecreaseValue, Time, MaxDecreases)
};

/// A mob being teleported back along its path.
struct ResetMobPositionCommandData : RpcCommandDataBase {
  quarn::Guid MobGuid;
  quarn::Guid OwnerGuid;           // not read
  int CellIndex = 0;               // how many cells back
  float NextCellMoveProgress = 0;  // not read

  QUARN_FIELDS(MobGuid, OwnerGuid, CellIndex, NextCellMoveProgress)
};

/// A mob being spared by one source for a while.
struct BlockActionMobCommandData : RpcCommandDataBase {
  quarn::Guid MobGuid;
  quarn::Guid Source;
  int Duration = 0;  // ms

  QUARN_FIELDS(MobGuid, Source, Duration)
};

}  // namespace quarn
