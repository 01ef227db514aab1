#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "commands/cards/card_levels.h"
#include "data/saves/game_save_file.h"
#include "meta/analytics_support.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr std::int64_t DayMs = 86'400'000;

/// What the player holds, item by item.
using Holdings = std::map<std::string, int>;

/// One device that a new player plays on for days, the game closed and opened again through its
/// real save file between any two steps.
class Journey : public testing::Test {
 protected:
  Journey() { Open(); }

  Client& Game() { return *_game; }
  int Amount(std::string_view itemId) {
    return Game().Data.Wallets.GetAmount(itemId, Game().Data.Profile.PlayerGuid);
  }
  Holdings Wallet() {
    Holdings held;
    for (const char* id : {"item.soft", "item.hard", "item.card", "item.ticket"})
      held[id] = Amount(id);
    return held;
  }

  /// One frame, as the window would run it. Without a window the battle's actors are marked
  /// shown, as their views would mark them once made.
  void Frame() {
    Clock.Advance(TestClient::FrameMs);
    Game().Advance(TestClient::FrameMs);
    for (BattleContext* board : Game().Data.Match.GetBattleContexts()) {
      for (const auto& mob : board->SpawnedMobs) mob->IsSpawned = true;
      for (const auto& tower : board->SpawnedTowers) tower->IsSpawned = true;
      for (const auto& spikes : board->Spikes) spikes->IsSpawned = true;
      for (const auto& mine : board->Mines) mine->IsSpawned = true;
    }
  }

  /// Lets time pass in long steps, with a frame at the end of each.
  void Skip(std::int64_t ms) {
    for (; ms > 0; ms -= 3'600'000) {
      Clock.Advance(std::min<std::int64_t>(ms, 3'600'000) - TestClient::FrameMs);
      Frame();
    }
  }

  /// Closes the game and opens it again: the player comes back exactly as saved, and the first
  /// frames change nothing that was not due.
  void Restart() {
    Frame();  // the save that a change asked for is written a frame later
    const std::string before = ToSaveJson(Game().Data.Game);
    const Holdings held = Wallet();
    _game.reset();
    Open();
    EXPECT_EQ(ToSaveJson(Game().Data.Game), before) << "after restart " << _restarts;
    EXPECT_EQ(Wallet(), held) << "after restart " << _restarts;
  }

  /// Plays a battle of `type` against the bot, with the bot playing this side too, and lets the
  /// local player win or lose once both boards have built.
  void PlayBattle(BattleType type, bool isWon) {
    LifecycleFloor& lifecycle = Game().Battle.Lifecycle;
    lifecycle.Connect.ConnectToBattle(type);
    MatchContextProvider& match = Game().Data.Match;
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::InBattle));
    ASSERT_TRUE(match.GetEnemyContext() && match.GetEnemyContext()->IsBot);
    BattleContext& own = *match.GetOwnContext();
    own.IsBot = true;
    for (int ms = 0; ms < 30'000 && match.GetContext().Is(BattleStatus::InBattle);
         ms += TestClient::FrameMs)
      Frame();
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::InBattle))
        << "own lives " << own.LifeCount << ", enemy's " << match.GetEnemyContext()->LifeCount
        << ", own towers " << own.SpawnedTowers.size() << ", at "
        << Game().Data.Time.GetBattleTime(own);
    EXPECT_FALSE(own.SpawnedTowers.empty()) << "the bot built nothing for the player";
    const BattleContext& loser = isWon ? *match.GetEnemyContext() : own;
    const Guid loserId = loser.PlayerId;
    for (int life = loser.LifeCount; life > 0 && !match.GetContext().Is(BattleStatus::Finished);
         --life)
      Game().Net.Invoker.Invoke(
          ForPlayer(loserId, HitPlayerCommandData{.MobGuid = Game().Core.Guids.New()}));
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::Finished));
    EXPECT_EQ(match.GetContext().Winner == own.PlayerId, isWon);
    Frame();
  }

  /// Takes the battle's loot from the results, and leaves the battle for the menu.
  void TakeRewards() {
    PrivateOnlineContext& account = Game().Data.Account;
    ASSERT_TRUE(account.BattleLoot.has_value());
    const LootModel loot = *account.BattleLoot;
    Holdings expected = Wallet();
    for (const ItemLootModel& line : loot.Items) expected[line.Item->Id] += line.Amount;
    const int exp = Game().Data.Profile.Exp;
    Game().Net.Invoker.Invoke(TakeBattleLootCommandData{});
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(Game().Data.Profile.Exp, std::max(0, exp + loot.Exp));
    EXPECT_FALSE(account.BattleLoot.has_value());
    Game().Battle.Lifecycle.Close.CloseBattle();
    Frame();
  }

  TempFolder Folder;
  const GameDataProvider GameData = ShippedGameData();
  ManualClock Clock{1'700'000'000'000};
  MemoryPreferences Preferences;

 private:
  void Open() {
    _file = std::make_unique<GameSaveFile>(Folder.Path / "data");
    LoadedSave loaded = _file->Load();
    const DevSettings dev{.OfflineMode = true, .SkipBattleTutorial = true, .SkipMenuTutorial = true};
    ClientSetup setup{GameData, Clock, Preferences, dev, /*Seed=*/++_restarts};
    setup.Saves = _file.get();
    setup.SavedGame = std::move(loaded.Save);
    setup.Folders.State = Folder.Path / "state";
    setup.AnalyticsKeys = TestKeys();
    _game = std::make_unique<Client>(setup);
    _game->Start();
    Frame();
  }

  std::uint64_t _restarts = 0;
  std::unique_ptr<GameSaveFile> _file;
  std::unique_ptr<Client> _game;
};

TEST_F(Journey, ANewPlayersFirstDaysLoseNothingAndGrantNothingTwiceAcrossRestarts) {
  const Guid player = Game().Data.Profile.PlayerGuid;
  Restart();
  ASSERT_EQ(Game().Data.Profile.PlayerGuid, player);

  // A battle against the bot, won; the loot survives a restart before it is taken, and once.
  PlayBattle(BattleType::ClassicPvp, /*isWon=*/true);
  EXPECT_EQ(Game().Data.Account.Wins, 1);
  Restart();
  TakeRewards();
  Restart();
  EXPECT_FALSE(Game().Data.Account.BattleLoot.has_value());
  EXPECT_EQ(Game().Data.Account.Wins, 1);
}

}  // namespace
}  // namespace quarn
