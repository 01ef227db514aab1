#include <gmock/gmock.h>

#include "support/test_client.h"
#include "ui/menus/splash/splash_menu_system.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The splash flow on its own sources: a task tracker, a game state and a match of its own.
struct SplashFlow : testing::Test {
  explicit SplashFlow(bool hasRooms = true)
      : flow(match, menus, tasks, tutorials, state, timers, hasRooms) {
    tasks.StartTask(GameLoadedTask);
    flow.Start();
    listening = menus.Opened().Subscribe([this](MenuType menu) { opened.push_back(menu); });
  }
  void Load() { tasks.FinishTask(GameLoadedTask); }
  void Reload() {
    tasks.StartTask(GameLoadedTask);
    tasks.FinishTask(GameLoadedTask);
  }

  Guid player;
  MatchContextProvider match{player};
  LocalContext local;
  OpenMenuSystem menus{local};
  TaskTrackerSystem tasks;
  PrivateOnlineContext account{.BattlesVsBots = 1};  // past the tutorial
  DevSettings dev;
  TutorialService tutorials{account, dev};
  ReactiveProperty<GameState> state{GameState::ConnectingToMaster};
  ManualClock clock;
  Scheduler timers{clock};
  SplashMenuSystem flow;
  std::vector<MenuType> opened;
  Subscription listening;
};

TEST_F(SplashFlow, TheMasterConnectionBeforeLoadingOpensTheMainMenuOnceLoadedAndOnlyOnce) {
  state.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(opened, IsEmpty());
  Load();
  EXPECT_THAT(opened, ElementsAre(MenuType::Main));
  Reload();
  EXPECT_THAT(opened, ElementsAre(MenuType::Main));
}

TEST_F(SplashFlow, AfterLoadingTheGameStateOpensTheBattleAndEveryReturnToTheMaster) {
  Load();
  EXPECT_THAT(opened, IsEmpty());  // no master connection yet
  state.Set(GameState::ConnectedToMaster);
  state.Set(GameState::ConnectingToBattle);
  state.Set(GameState::ConnectedToBattle);
  state.Set(GameState::ConnectingToMaster);
  state.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(opened, ElementsAre(MenuType::Main, MenuType::Battle, MenuType::Main));
}

TEST_F(SplashFlow, ANewPlayerIsLeftToTheTutorialEvenWithTheMasterUp) {
  account.BattlesVsBots = 0;
  state.Set(GameState::ConnectedToMaster);
  Load();
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(SplashFlow, AReconnectingBattleSwitchesNoMenu) {
  Load();
  match.GetContext().Status.Set(BattleStatus::Reconnect);
  state.Set(GameState::ConnectedToBattle);
  state.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(SplashFlow, ASplashOpenedBetweenBattlesOverAMasterAlreadyUpGivesWayToTheMainMenu) {
  Load();
  state.Set(GameState::ConnectedToMaster);
  ASSERT_THAT(opened, ElementsAre(MenuType::Main));
  // A battle that lost its room closes after the master came back: no change of state follows.
  match.GetContext().Status.Set(BattleStatus::Closed);
  menus.Open(MenuType::Splash);
  EXPECT_THAT(opened, ElementsAre(MenuType::Main, MenuType::Splash));  // not within the opening
  timers.Update();
  EXPECT_THAT(opened, ElementsAre(MenuType::Main, MenuType::Splash, MenuType::Main));

  // A battle waited for keeps the splash until it opens its own screen.
  opened.clear();
  match.GetContext().Status.Set(BattleStatus::Waiting);
  menus.Open(MenuType::Splash);
  timers.Update();
  EXPECT_THAT(opened, ElementsAre(MenuType::Splash));
}

// The room's link lost while the search waits: the master is up before the match closes.
TEST_F(SplashFlow, ASplashThatAClosedMatchOpensWithTheMasterUpGoesOnToTheMainMenu) {
  Load();
  state.Set(GameState::ConnectedToMaster);
  match.GetContext().Status.Set(BattleStatus::Waiting);
  menus.Open(MenuType::Splash);
  EXPECT_EQ(local.OpenedMenu, MenuType::Splash);  // the search is still on
  match.GetContext().Status.Set(BattleStatus::Closed);
  menus.Open(MenuType::Splash);
  timers.Update();
  EXPECT_EQ(local.OpenedMenu, MenuType::Main);
}

struct SplashFlowWithoutRooms : SplashFlow {
  SplashFlowWithoutRooms() : SplashFlow(/*hasRooms=*/false) {}
};

TEST_F(SplashFlowWithoutRooms, LoadingOpensTheMainMenuWithNoMasterToWaitFor) {
  Load();
  Reload();
  EXPECT_THAT(opened, ElementsAre(MenuType::Main));
}

TEST(SplashFlowTutorial, ALaterLoadDoesNotStartTheBattleTutorialAgain) {
  TestClient client;  // a new player, whose tutorial began as the game loaded
  int starts = 0;
  const Subscription steps = client.Meta.Tutorial.Steps().Subscribe(
      [&](BattleTutorialStep step) { starts += step == BattleTutorialStep::StartTutorialBattle; });
  ASSERT_EQ(starts, 1);
  client.Core.Tasks.StartTask(GameLoadedTask);
  client.Core.Tasks.FinishTask(GameLoadedTask);
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace quarn
