#pragma once

#include "commands/road/command_data_base.h"
#include "data/match/battle_context.h"

namespace quarn {

/// A player entering the match, with the bot that would stand in for a missing opponent.
struct ConnectToBattleCommandData : RpcCommandDataBase {
  NullableString MapId;
  NullableList<std::string> SelectedTowerSet;
  Nullable<TowerLevelMap> TowerLevels;
  float CritChance = 0;
  float CritPower = 0;
  bool IsHost = false;
  quarn::BattleType BattleType{};
  Nullable<quarn::PlayerInfo> PlayerInfo;
  NullableString BotId;  // takes this player's board over if they drop out
  NullableString EnemyBotId;
  NullableList<std::string> EnemyBotSelectedTowerSet;
  Nullable<TowerLevelMap> EnemyBotTowerLevels;
  int Seed = 0;                       // the reserve bot takes the next one
  bool ForceOffline = false;          // the reserve bot starts enabled
  bool WaitPlayerConnection = false;  // waiting for a friend: the bot is never called in

  QUARN_FIELDS(MapId, SelectedTowerSet, TowerLevels, CritChance, CritPower, IsHost, BattleType,
               PlayerInfo, BotId, EnemyBotId, EnemyBotSelectedTowerSet, EnemyBotTowerLevels, Seed,
               ForceOffline, WaitPlayerConnection)
};

/// The host calling the reserve bot in.
struct EnableBotCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// A device in an online battle that has raised nothing else for a while: how far into the battle
/// it has come, which is all the host needs to count the leaks its towers could still have stopped.
struct BattleClockCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The host starting the battle.
struct StartBattleCommandData : RpcCommandDataBase {
  std::int64_t Time = 0;  // server ms

  QUARN_FIELDS(Time)
};

/// The start of a wave segment.
struct ChangeWaveLevelCommandData : RpcCommandDataBase {
  int Level = 0;  // the segment's index
  NullableString NextBoss;

  QUARN_FIELDS(Level, NextBoss)
};

/// The battle stopping for `PlayerId`, who dropped out.
struct PauseBattleCommandData : RpcCommandDataBase {
  std::int64_t Time = 0;  // server ms

  QUARN_FIELDS(Time)
};

/// The battle going on, now that `PlayerId` is back.
struct ResumeBattleCommandData : RpcCommandDataBase {
  std::int64_t Time = 0;  // server ms

  QUARN_FIELDS(Time)
};

/// A player giving up.
struct LeaveBattleCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The local player's result, for the profile.
struct FinishBattleCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  std::int64_t Time = 0;  // server ms
  bool IsWinner = false;
  int Exp = 0;
  int Soft = 0;
  int Hard = 0;
  int Cards = 0;

  QUARN_FIELDS(Time, IsWinner, Exp, Soft, Hard, Cards)
};

/// The loss booked for a battle that was abandoned.
struct LeaveBattlePenaltyCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  int Exp = 0;
  int Soft = 0;
  int Hard = 0;

  QUARN_FIELDS(Exp, Soft, Hard)
};

/// The player leaving the results behind.
struct CloseBattleCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

}  // namespace quarn
