#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "commands/profile/profile_records.h"
#include "data/saves/game_save_file.h"
#include "meta/tutorial_player.h"
#include "support/temp_folder.h"
#include "support/test_client.h"

namespace quarn {
namespace {

/// A new player's client, connected, with the tutorial battle's map fixed when `mapId` is given.
TestClientOptions NewPlayer(std::uint64_t seed = 1, const std::string& mapId = {}) {
  return {.Seed = seed,
          .Dev = {.OfflineMode = true},
          .EditGameData = [mapId](GameDataProvider& gameData) {
            if (mapId.empty()) return;
            for (const MapEntity& map : gameData.Maps) {
              if (map.Id != mapId && map.BattleType == BattleType::ClassicPvp)
                gameData.Maps.Get(map.Id)->BattleType = BattleType::ClassicCoop;
            }
          }};
}

// Played through, on each map the tutorial battle can draw: every step in turn, on the map fixed
// for the run, and the battle never lost or finished under the script.
TEST(Tutorial, ANewPlayerFinishesTheBattleTutorialOnEveryPvpMapAndManySeeds) {
  std::vector<std::string> pvpMaps;
  for (const MapEntity& map : ShippedGameData().Maps) {
    if (map.BattleType == BattleType::ClassicPvp) pvpMaps.push_back(map.Id);
  }
  ASSERT_FALSE(pvpMaps.empty());
  for (const std::string& mapId : pvpMaps) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(mapId + " seed " + std::to_string(seed));
      TestClientOptions options = NewPlayer(seed, mapId);
      options.Start = false;  // to hear the first step
      TestClient client(options);
      TutorialPlayer player(client);
      std::vector<BattleTutorialStep> steps;
      std::string drawnMap;
      int livesAtTheEnd = -1;
      const Subscription seen = client.Meta.TutorialSteps.Subscribe([&](BattleTutorialStep step) {
        steps.push_back(step);
        const BattleContext* own = client.Data.Match.GetOwnContext();
        if (step == BattleTutorialStep::BuildTowersTutorial && own) drawnMap = own->Map->Id;
        if (step == BattleTutorialStep::FinishTutorialBattle && own) livesAtTheEnd = own->LifeCount;
        // Each step after the building waits for the path to be clear: its words would speak of
        // a battle that isn't over.
        if (own && step >= BattleTutorialStep::StackTowersTutorial) {
          const int now = client.Data.Time.GetBattleTime(*own);
          const auto left = std::ranges::count_if(
              own->SpawnedMobs, [&](const auto& mob) { return !mob->IsDeadAt(now); });
          EXPECT_EQ(left, 0) << "at step " << static_cast<int>(step);
        }
      });
      bool wasFinished = false;
      const Subscription status = client.Data.Match.GetContext().Status.Subscribe(
          [&](BattleStatus value) { wasFinished |= value == BattleStatus::Finished; });
      client.Start();
      ASSERT_TRUE(player.PlayThrough(600'000));
      EXPECT_EQ(drawnMap, mapId);
      EXPECT_FALSE(wasFinished);
      EXPECT_GT(livesAtTheEnd, 0);
      EXPECT_EQ(client.Data.Match.GetContext().Status.Value(), BattleStatus::Closed);
      EXPECT_EQ(client.State.Local.OpenedMenu, MenuType::Main);
      EXPECT_EQ(client.State.Local.ReactiveLocalGameState.Value(), LocalGameState::Idle);
      using enum BattleTutorialStep;
      EXPECT_THAT(steps, testing::ElementsAre(None, StartTutorialBattle, BuildTowersTutorial,
                                              StackTowersTutorial, PowerUpTowersTutorial,
                                              FinishTutorialBattle, None));
    }
  }
}

TEST(Tutorial, BuildsFollowTheListAndOnlyPlacedTowersUseTheAllowance) {
  TestClient client(NewPlayer());
  MetaFloor& meta = client.Meta;
  ASSERT_TRUE(client.RunUntil([&] { return meta.TutorialBuilds.EnableToBuild() == 1; }, 20'000));
  BattleContext& own = *client.Data.Match.GetOwnContext();

  const MapEntity* map = std::exchange(own.Map, nullptr);  // no tile: the press places nothing
  meta.TutorialBuilds.BuildTower();
  own.Map = map;
  EXPECT_TRUE(own.SpawnedTowers.empty());
  EXPECT_EQ(meta.TutorialBuilds.EnableToBuild(), 1);
  EXPECT_EQ(meta.TutorialOverlay.Pointer(), BattleTutorialStep::BuildTowersTutorial);
}

TEST(Tutorial, ALeakedMobOrALostBattleDoesNotHoldTheTutorialUp) {
  TestClient client(NewPlayer());
  MetaFloor& meta = client.Meta;
  ASSERT_TRUE(client.RunUntil([&] { return meta.TutorialBuilds.EnableToBuild() == 1; }, 20'000));
  meta.TutorialBuilds.BuildTower();
  ASSERT_EQ(meta.TutorialBuilds.EnableToBuild(), 0);
  BattleContext& own = *client.Data.Match.GetOwnContext();

  // The one mob gets through: the step goes on to the next five rather than wait for its kill.
  own.SpawnedTowers.clear();
  ASSERT_TRUE(client.RunUntil([&] { return meta.TutorialBuilds.EnableToBuild() == 3; }, 120'000));
  EXPECT_EQ(own.KilledMobs, 0);

  // Every life lost: the battle is over, and so is the script, at its last step.
  for (int life = own.LifeCount; life > 0; --life)
    client.Invoke(HitPlayerCommandData{.MobGuid = client.Core.Guids.New()});
  EXPECT_EQ(meta.TutorialSteps.Value(), BattleTutorialStep::FinishTutorialBattle);
  EXPECT_EQ(meta.TutorialBuilds.EnableToBuild(), 0);
  ASSERT_TRUE(meta.TutorialOverlay.Popup());
  meta.TutorialFinishStep.Confirm();
  EXPECT_TRUE(client.Data.Account.HasBattleTutorialBeenShown);
  EXPECT_EQ(meta.TutorialSteps.Value(), BattleTutorialStep::None);
}

/// A new player's tutorial battle with its first tower built.
struct AtTheFirstBuild : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(Client.RunUntil([&] { return Meta.TutorialBuilds.EnableToBuild() == 1; }, 20'000));
    Meta.TutorialBuilds.BuildTower();
    ASSERT_EQ(Own().SpawnedTowers.size(), 1U);
  }
  BattleContext& Own() { return *Client.Data.Match.GetOwnContext(); }

  TestClient Client{NewPlayer()};
  MetaFloor& Meta = Client.Meta;
};

// A step that waits again from its trigger's callback keeps its second wait, also when the first
// one held at once.
TEST_F(AtTheFirstBuild, ATriggerThatHoldsAtOnceCallsBackAndCanBeStartedAgainFromItsCallback) {
  BattleContext& own = Own();
  std::vector<int> heard;
  StackTowersTriggerSystem& stacks = Meta.StackTowersTrigger;
  stacks.StartListenTrigger(0, [&] {
    heard.push_back(0);
    stacks.StartListenTrigger(1, [&] { heard.push_back(1); });
  });
  EXPECT_THAT(heard, testing::ElementsAre(0));
  own.SpawnedTowers[0]->Stacks = 2;
  Client.Commands.Sync.Sync(SyncFlag::BattleSpawnedTowers);
  EXPECT_THAT(heard, testing::ElementsAre(0, 1));
}

// The stack list is taken by the towers standing before the stack, and the power-up wait by the
// kinds that stood when it began.
TEST_F(AtTheFirstBuild, ScriptedStacksAndPowerUpsReadTheBoardAsTheyFindIt) {
  BattleContext& own = Own();
  EXPECT_EQ(own.SpawnedTowers[0]->Entity->Id, "tower.arrow");  // the first of the build list

  const std::vector<std::string>& stackIds =
      Client.GameData.Settings.TutorialSettings.StackTowersIds;
  const TowerEntity* result = Client.Battle.StackTutorial.GetStackResultTower();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Id, stackIds[1 % stackIds.size()]);

  int heard = 0;
  Meta.PowerUpTowerTrigger.StartListenTrigger(1, [&] { ++heard; });
  own.PowerUpLevels["tower.fire"] = 1;  // a kind that wasn't on the board at the start
  Client.Commands.Sync.Sync(SyncFlag::BattleSpawnedTowers);
  EXPECT_EQ(heard, 0);
  own.PowerUpLevels["tower.arrow"] = 1;
  Client.Commands.Sync.Sync(SyncFlag::BattleSpawnedTowers);
  EXPECT_EQ(heard, 1);
}

TEST(Tutorial, APlayerWithACountedBattleSeesNeitherTutorial) {
  TestClient client(
      {.Dev = {.OfflineMode = true}, .EditSetup = [](ClientSetup&) {}, .Start = false});
  client.Data.Account.BattlesVsBots = 1;
  client.Start();
  client.Advance(1000);
  client.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Heath"});
  EXPECT_EQ(client.Meta.TutorialSteps.Value(), BattleTutorialStep::None);
  EXPECT_EQ(client.Data.Match.GetContext().Status.Value(), BattleStatus::None);
}

TEST(Tutorial, TheMenuTutorialEndsAtABattleStartOrAnotherScreen) {
  struct Case {
    std::function<void(TestClient&)> Act;
    bool Ends;
  };
  const std::vector<Case> cases = {
      {[](TestClient& c) { c.State.Menus.Open(MenuType::Deck); }, true},
      {[](TestClient& c) { c.State.Menus.Open(MenuType::Main); }, false},
      {[](TestClient& c) { c.Data.Match.GetContext().Status.Set(BattleStatus::Pause); }, false},
      {[](TestClient& c) { c.Data.Match.GetContext().Status.Set(BattleStatus::Waiting); }, true},
      {[](TestClient& c) { c.Meta.StartBattleTutorial.StartBattle(BattleType::ClassicPvp); }, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    TestClient client({.Dev = {.OfflineMode = true, .SkipBattleTutorial = true}});
    client.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Heath"});
    ASSERT_EQ(client.Meta.TutorialSteps.Value(), BattleTutorialStep::StartPvpButtonTutorial);
    EXPECT_EQ(client.Meta.TutorialOverlay.Pointer(), BattleTutorialStep::StartPvpButtonTutorial);
    cases[i].Act(client);
    EXPECT_EQ(client.Data.Account.HasMenuTutorialBeenShown, cases[i].Ends);
    if (!cases[i].Ends) continue;
    EXPECT_EQ(client.Meta.TutorialSteps.Value(), BattleTutorialStep::None);
    EXPECT_EQ(client.Meta.TutorialOverlay.Pointer(), BattleTutorialStep::None);
    // A second nickname starts nothing.
    client.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Moss"});
    EXPECT_EQ(client.Meta.TutorialSteps.Value(), BattleTutorialStep::None);
  }
}

/// The player as saved, less what follows the clock (the shop's and the quests' turnover, times).
nlohmann::json SavedPlayer(const TestClient& client) {
  nlohmann::json save = nlohmann::json::parse(ToSaveJson(client.Data.Game));
  nlohmann::json& online = save["Online"];
  online["Public"].erase("PlayerGuid");
  for (const char* timed :
       {"TimeContext", "MainShopSections", "Quests", "QuestsResetTime", "CoopTicketsResetTime"})
    online["Private"].erase(timed);
  return save;
}

/// Both tutorials, from wherever `client` stands: the battle one played through, the first
/// nickname, and the menu one ended by another screen.
void FinishTutorials(TestClient& client) {
  TutorialPlayer player(client);
  if (!client.Data.Account.HasBattleTutorialBeenShown) {
    ASSERT_TRUE(player.PlayThrough(600'000));
  }
  if (client.Data.Profile.PlayerNickname.IsNull())
    client.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Heath"});
  client.State.Menus.Open(MenuType::Deck);
}

TEST(Tutorial, ARestartBetweenAnyTwoStepsLosesNothingAndGrantsNothingTwice) {
  using enum BattleTutorialStep;
  const auto through = [](GameSaveFile& file) {
    TestClientOptions options = NewPlayer();
    options.EditSetup = [&](ClientSetup& setup) {
      setup.Saves = &file;
      if (LoadedSave loaded = file.Load(); loaded.Outcome == SaveLoadOutcome::Loaded)
        setup.SavedGame = loaded.Save;
    };
    return options;
  };
  nlohmann::json straight;
  {
    TempFolder folder;
    GameSaveFile file(folder.Path);
    TestClient client(through(file));
    FinishTutorials(client);
    ASSERT_TRUE(client.Data.Account.HasMenuTutorialBeenShown);
    straight = SavedPlayer(client);
  }
  // The steps the first run stops at; None after the battle tutorial, before the nickname.
  for (const BattleTutorialStep stop :
       {StartTutorialBattle, BuildTowersTutorial, StackTowersTutorial, PowerUpTowersTutorial,
        FinishTutorialBattle, None}) {
    SCOPED_TRACE(static_cast<int>(stop));
    TempFolder folder;
    GameSaveFile file(folder.Path);
    {
      TestClient first(through(file));
      TutorialPlayer player(first);
      ASSERT_TRUE(first.RunUntil(
          [&] {
            // Step 1 hands on within the start itself, the join being offline.
            const bool there = stop == StartTutorialBattle ||
                               (stop == None ? first.Data.Account.HasBattleTutorialBeenShown
                                             : first.Meta.TutorialSteps.Value() == stop);
            if (!there) player.Act();
            return there;
          },
          600'000));
    }
    TestClient second(through(file));
    EXPECT_EQ(second.Meta.TutorialSteps.Value(),
              stop == None ? None : BuildTowersTutorial);  // the battle tutorial from step 1 again
    FinishTutorials(second);
    EXPECT_EQ(SavedPlayer(second), straight);

    // And once both are done, a further restart shows neither and gives nothing.
    second.Suspend();
    TestClient third(through(file));
    third.Advance(5000);
    EXPECT_EQ(third.Meta.TutorialSteps.Value(), None);
    EXPECT_EQ(third.Data.Match.GetContext().Status.Value(), BattleStatus::None);
    EXPECT_EQ(SavedPlayer(third), straight);
  }
}

}  // namespace
}  // namespace quarn
