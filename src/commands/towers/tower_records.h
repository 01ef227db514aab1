#pragma once

#include "commands/road/command_data_base.h"
#include "data/towers/scheduled_attack.h"
#include "data/towers/spawned_tower.h"

namespace quarn {

/// A tower being bought and placed.
struct SpawnTowerCommandData : RpcCommandDataBase {
  NullableString TowerId;
  int X = 0;
  int Y = 0;
  bool IsEnemy = false;  // on the board of `PlayerId`'s opponent
  quarn::Guid TowerGuid;

  QUARN_FIELDS(TowerId, X, Y, IsEnemy, TowerGuid)
};

/// A tower placed for free, on this device only.
struct SpawnTowerFatCommandData : SpawnTowerCommandData {};

/// Two towers becoming one of the next stack level.
struct StackTowersCommandData : RpcCommandDataBase {
  quarn::Guid TowerGuid;  // the dragged one
  quarn::Guid DestinationTowerGuid;
  quarn::Guid NewTowerGuid;
  NullableString NewTowerId;
  quarn::Guid TargetUserId;  // whose board it is

  QUARN_FIELDS(TowerGuid, DestinationTowerGuid, NewTowerGuid, NewTowerId, TargetUserId)
};

/// Two towers swapping cells.
struct ReplaceTowersCommandData : RpcCommandDataBase {
  quarn::Guid FirstTower;
  quarn::Guid SecondTower;

  QUARN_FIELDS(FirstTower, SecondTower)
};

/// A boss turning a board's towers into others.
struct ShuffleTowersCommandData : RpcCommandDataBase {
  NullableList<ReplaceTowerModel> ReplaceTowerModels;
  bool IsEnemy = false;

  QUARN_FIELDS(ReplaceTowerModels, IsEnemy)
};

/// Chameleons turning, now that their time has come.
struct ApplyChameleonTowerCommandData : RpcCommandDataBase {
  quarn::Guid TargetPlayer;
  NullableList<ApplyChameleonDetailsModel> TowerDetails;

  QUARN_FIELDS(TargetPlayer, TowerDetails)
};

/// A kind of tower growing stronger for the rest of the battle.
struct PowerUpTowerCommandData : RpcCommandDataBase {
  NullableString TowerId;
  quarn::Guid TargetPlayerId;

  QUARN_FIELDS(TowerId, TargetPlayerId)
};

/// An attack being filed on its owner's board, to land when its time comes.
struct ScheduleAttackCommandData : RpcCommandDataBase {
  Nullable<quarn::ScheduledAttack> ScheduledAttack;
  quarn::Guid TargetPlayer;

  QUARN_FIELDS(ScheduledAttack, TargetPlayer)
};

}  // namespace quarn
