/*
 * Sets up an offline battle for tests. MakeJoin turns the options into a host's join command;
 * TestBattle edits the game data while its base client is built, invokes that join, starts the
 * battle if it still waits and moves the clock to battle time 1000. After that a test works on the
 * two boards through the accessors, and unless the battle is live nothing disturbs them.
 */
#pragma once

#include <string>
#include <vector>

#include "support/test_client.h"

namespace quarn {

inline const std::vector<std::string> StarterDeck = {"tower.arrow", "tower.electricity",
                                                     "tower.fire", "tower.ice", "tower.wind"};

/// What a test chooses about its battle.
struct BattleOptions {
  BattleType Type = BattleType::ClassicPvp;
  std::vector<std::string> Deck = StarterDeck;
  std::vector<std::string> EnemyDeck = StarterDeck;
  bool IsLive = false;  // bots move and waves come; otherwise nothing happens by itself
  TestClientOptions Client;
};

/// A host's join on the first map of the type, with new cards, no crits and the bot let in at once.
inline ConnectToBattleCommandData MakeJoin(const GameDataProvider& gameData,
                                           const BattleOptions& options = {}) {
  // Gives each card the lowest level of its quality. Every id must exist in the game data, since
  // the lookup's result is dereferenced.
  const auto levelsOf = [&](const std::vector<std::string>& deck) {
    TowerLevelMap levels;
    for (const std::string& id : deck) {
      levels[id] = GetMinLevel(gameData.Settings.TowerSettings, gameData.Towers.Get(id)->Quality);
    }
    return levels;
  };
  // A tutorial battle is played on a classic PvP map, while the join itself still carries the
  // tutorial type.
  const BattleType mapType =
      options.Type == BattleType::Tutorial ? BattleType::ClassicPvp : options.Type;
  // The fixed seed makes runs repeatable. The map lookup is dereferenced, so the type needs at
  // least one map.
  return {.MapId = FindBy(gameData.Maps, &MapEntity::BattleType, mapType)->Id,
          .SelectedTowerSet = ToNullableList(options.Deck),
          .TowerLevels = levelsOf(options.Deck),
          .CritPower = 1,
          .IsHost = true,
          .BattleType = options.Type,
          .PlayerInfo = PlayerInfo{.Nickname = "Tester", .Level = 1},
          .EnemyBotSelectedTowerSet = ToNullableList(options.EnemyDeck),
          .EnemyBotTowerLevels = levelsOf(options.EnemyDeck),
          .Seed = 1,
          .ForceOffline = true};
}

/// A client in an offline battle against the bot, a second past battle time 0.
class TestBattle : public TestClient {
 public:
  explicit TestBattle(const BattleOptions& options = {}) : TestClient(ClientOptions(options)) {
    Invoke(MakeJoin(GameData, options));
    // Comes after the join, as the match context is read here. Below, a battle that the join left
    // waiting is started at the current time.
    Match().Offline = true;
    if (Match().Is(BattleStatus::Waiting))
      Invoke(StartBattleCommandData{.Time = Data.Time.GetTime()});
    // Moves by the difference, so the battle time ends at 1000 wherever it began: from -3000 the
    // clock advances 4000.
    Clock.Advance(1000 - Now());
  }

  MatchContext& Match() { return Data.Match.GetContext(); }
  BattleContext& Own() { return *Data.Match.GetOwnContext(); }
  BattleContext& Enemy() { return *Data.Match.GetEnemyContext(); }
  int Now() { return Data.Time.GetBattleTime(Own()); }

  // Returns a reference, so a test can both read and set the amount.
  int& Coins(BattleContext& board) {
    return board.Wallet.at(Data.Settings.BattleSettings.BaseBattleCurrency.Id).Amount;
  }

  /// Puts a mob at the start of the path, as no rule would.
  std::shared_ptr<MobModel> PlaceMob(BattleContext& board, std::string_view mobId, int health) {
    const MobSpawn spawn{
        .Guid = Core.Guids.New(), .StartBattleTime = Now(), .OverrideHealth = health};
    const auto mob = CreateMob(Data.Settings.MobHpSettings, *GameData.Mobs.Get(mobId), spawn);
    // Set by hand, since no wave brings this mob in.
    mob->IsSpawned = true;
    // The board and the caller share the mob, so a test sees what the battle does to it.
    return board.SpawnedMobs.emplace_back(mob);
  }

 private:
  static TestClientOptions ClientOptions(const BattleOptions& options) {
    TestClientOptions client = options.Client;
    // `options` is captured by reference, so this edit has to run while the constructor's argument
    // is alive.
    client.EditGameData = [&](GameDataProvider& gameData) {
      // The test's own edit comes second and can override what Still has set.
      if (!options.IsLive) Still(gameData.Settings);
      if (options.Client.EditGameData) options.Client.EditGameData(gameData);
    };
    return client;
  }

  static void Still(GlobalSettingsEntity& settings) {
    settings.GameSettings.DisableBotLogic = true;
    settings.TowerSettings.CritChance = 0;
    // Both the usual and the coop waves are emptied, so the fixture is quiet in either kind of
    // battle. The segments stay in place, long and with no mobs.
    for (auto* segments :
         {&settings.WavesSettings.WaveSegments, &settings.WavesSettings.CoopWaveSegments}) {
      for (WaveSegmentEntity& segment : *segments) {
        segment.Duration = 100'000;
        for (WaveSegmentMobEntity& row : segment.WaveSegmentMobEntities) row.WaveMobCount = 0;
      }
    }
  }
};

}  // namespace quarn
