#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/random/random_service.h"
#include "data/economy/wallet.h"
#include "data/game_data/game_data_provider.h"
#include "data/match/bot_model.h"
#include "data/mobs/battleground_models.h"
#include "data/mobs/mob_model.h"
#include "data/towers/scheduled_attack.h"
#include "data/towers/spawned_tower.h"
#include "data/towers/tower_cards.h"

namespace quarn {

/// A participant as the other one sees them.
struct PlayerInfo {
  NullableString Nickname;
  float WinRate = 0;
  int Level = 0;
  int Exp = 0;

  QUARN_FIELDS(Nickname, WinRate, Level, Exp)
};

/// The part of a participant's state that each device keeps for itself.
struct BattleLocalCache {
  std::vector<Guid> InactiveMobs;   // at the path's end, hidden until the host reports the leak
  std::int64_t DisconnectTime = 0;  // match ms; 0 while connected
  // Match ms less this device's server ms: the host's clock is the match's, as its start found it.
  std::int64_t ClockOffsetMs = 0;
  // Battle ms of the latest record in this participant's name that the room has delivered here:
  // the room keeps each sender's order, so all that they sent before then has run here too.
  int HeardUntil = IntMin;
  std::vector<Guid> ReportedLeaks;  // on the host: the inactive mobs whose leak it has sent

  QUARN_FIELDS(InactiveMobs, DisconnectTime, ClockOffsetMs)
};

/// One participant's side of a battle.
struct BattleContext {
  Guid PlayerId;
  quarn::PlayerInfo PlayerInfo;
  bool IsHost = false;    // decides the start, the waves and the leaks
  bool IsBot = false;     // played by this device's bot
  bool Disabled = false;  // a reserve bot that lookups skip until it is called in
  BotModel Bot;
  const MapEntity* Map = nullptr;
  RandomService Random{0};

  // The clock, in server ms.
  std::int64_t ConnectTime = 0;
  std::int64_t StartTime = 0;  // where battle time 0 lies
  std::int64_t EndTime = 0;    // 0 until the finish
  std::vector<std::int64_t> PauseTimes;
  std::vector<std::int64_t> UnpauseTimes;  // paired by index; a pause without one is still open

  // The deck and the purse.
  TowerBattleSet SelectedTowerSet;
  TowerLevelMap TowerLevels;
  OrderedMap<std::string, int> PowerUpLevels;  // by tower id; 0 when absent
  float CritChance = 0;
  float CritPower = 0;
  quarn::Wallet Wallet;
  int NextTowerSpawnCost = 0;
  int LifeCount = 0;

  // The towers.
  Actors<SpawnedTowerModel> SpawnedTowers;
  std::vector<quarn::ChameleonTowerDetails> ChameleonTowerDetails;
  std::vector<TowerBuffModel> CellBuffs;
  std::vector<ScheduledAttack> ScheduledAttacks;
  int DamageDone = 0;

  // The path.
  Actors<MobModel> SpawnedMobs;  // the dead stay listed for a while
  Actors<MineModel> Mines;
  Actors<SpikesModel> Spikes;
  int StartWaveSegmentTime = 0;     // battle ms
  int LastMobSpawnedTime = IntMin;  // battle ms
  int KilledMobs = 0;

  // What has run on this device, whoever sent it. Kept on the local player's context only. A battle
  // runs some twenty thousand records, so the sets are flat.
  FlatSet<Guid> CompletedBattleCommands;     // and the predicted halves
  FlatSet<Guid> CompletedBattleFatCommands;  // the confirmed halves

  BattleLocalCache LocalCache;

  // Every member: what reads a whole board (the simulator's state hash) walks this list.
  QUARN_FIELDS(PlayerId, PlayerInfo, IsHost, IsBot, Disabled, Bot, Map, Random, ConnectTime,
               StartTime, EndTime, PauseTimes, UnpauseTimes, SelectedTowerSet, TowerLevels,
               PowerUpLevels, CritChance, CritPower, Wallet, NextTowerSpawnCost, LifeCount,
               SpawnedTowers, ChameleonTowerDetails, CellBuffs, ScheduledAttacks, DamageDone,
               SpawnedMobs, Mines, Spikes, StartWaveSegmentTime, LastMobSpawnedTime, KilledMobs,
               CompletedBattleCommands, CompletedBattleFatCommands, LocalCache)

  /// Lets the clock run again: closes every open pause, and forgets a disconnection.
  void EndPauses(std::int64_t time) {
    UnpauseTimes.resize(PauseTimes.size(), time);
    LocalCache.DisconnectTime = 0;
  }
};

/// A participant with the starting lives and purse, and nothing else yet.
std::unique_ptr<BattleContext> CreateBattleContext(const GameDataProvider& gameData,
                                                   const Guid& playerId, int seed);

}  // namespace quarn
