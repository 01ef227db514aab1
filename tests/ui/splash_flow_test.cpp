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
      : Flow(Match, Menus, Tasks, Tutorials, State, Timers, hasRooms) {
    Tasks.StartTask(GameLoadedTask);
    Flow.Start();
    Listening = Menus.Opened().Subscribe([this](MenuType menu) { Opened.push_back(menu); });
  }
  void Load() { Tasks.FinishTask(GameLoadedTask); }
  void Reload() {
    Tasks.StartTask(GameLoadedTask);
    Tasks.FinishTask(GameLoadedTask);
  }

  Guid Player;
  MatchContextProvider Match{Player};
  LocalContext Local;
  OpenMenuSystem Menus{Local};
  TaskTrackerSystem Tasks;
  PrivateOnlineContext Account{.BattlesVsBots = 1};  // past the tutorial
  DevSettings Dev;
  TutorialService Tutorials{Account, Dev};
  ReactiveProperty<GameState> State{GameState::ConnectingToMaster};
  ManualClock Clock;
  Scheduler Timers{Clock};
  SplashMenuSystem Flow;
  std::vector<MenuType> Opened;
  Subscription Listening;
};

TEST_F(SplashFlow, TheMasterConnectionBeforeLoadingOpensTheMainMenuOnceLoadedAndOnlyOnce) {
  State.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(Opened, IsEmpty());
  Load();
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main));
  Reload();
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main));
}

TEST_F(SplashFlow, AfterLoadingTheGameStateOpensTheBattleAndEveryReturnToTheMaster) {
  Load();
  EXPECT_THAT(Opened, IsEmpty());  // no master connection yet
  State.Set(GameState::ConnectedToMaster);
  State.Set(GameState::ConnectingToBattle);
  State.Set(GameState::ConnectedToBattle);
  State.Set(GameState::ConnectingToMaster);
  State.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main, MenuType::Battle, MenuType::Main));
}

TEST_F(SplashFlow, ANewPlayerIsLeftToTheTutorialEvenWithTheMasterUp) {
  Account.BattlesVsBots = 0;
  State.Set(GameState::ConnectedToMaster);
  Load();
  EXPECT_THAT(Opened, IsEmpty());
}

TEST_F(SplashFlow, AReconnectingBattleSwitchesNoMenu) {
  Load();
  Match.GetContext().Status.Set(BattleStatus::Reconnect);
  State.Set(GameState::ConnectedToBattle);
  State.Set(GameState::ConnectedToMaster);
  EXPECT_THAT(Opened, IsEmpty());
}

TEST_F(SplashFlow, ASplashOpenedBetweenBattlesOverAMasterAlreadyUpGivesWayToTheMainMenu) {
  Load();
  State.Set(GameState::ConnectedToMaster);
  ASSERT_THAT(Opened, ElementsAre(MenuType::Main));
  // A battle that lost its room closes after the master came back: no change of state follows.
  Match.GetContext().Status.Set(BattleStatus::Closed);
  Menus.Open(MenuType::Splash);
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main, MenuType::Splash));  // not within the opening
  Timers.Update();
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main, MenuType::Splash, MenuType::Main));

  // A battle waited for keeps the splash until it opens its own screen.
  Opened.clear();
  Match.GetContext().Status.Set(BattleStatus::Waiting);
  Menus.Open(MenuType::Splash);
  Timers.Update();
  EXPECT_THAT(Opened, ElementsAre(MenuType::Splash));
}

// The room's link lost while the search waits: the master is up before the match closes.
TEST_F(SplashFlow, ASplashThatAClosedMatchOpensWithTheMasterUpGoesOnToTheMainMenu) {
  Load();
  State.Set(GameState::ConnectedToMaster);
  Match.GetContext().Status.Set(BattleStatus::Waiting);
  Menus.Open(MenuType::Splash);
  EXPECT_EQ(Local.OpenedMenu, MenuType::Splash);  // the search is still on
  Match.GetContext().Status.Set(BattleStatus::Closed);
  Menus.Open(MenuType::Splash);
  Timers.Update();
  EXPECT_EQ(Local.OpenedMenu, MenuType::Main);
}

struct SplashFlowWithoutRooms : SplashFlow {
  SplashFlowWithoutRooms() : SplashFlow(/*hasRooms=*/false) {}
};

TEST_F(SplashFlowWithoutRooms, LoadingOpensTheMainMenuWithNoMasterToWaitFor) {
  Load();
  Reload();
  EXPECT_THAT(Opened, ElementsAre(MenuType::Main));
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
