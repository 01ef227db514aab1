/*
 * Follows a client through pauses, lost links, cancelled searches and being sent to the
 * background. The tests call the room system directly, as the network would, or invoke commands in
 * a player's name, and then read the match status, the boards and the battle clock. Time moves
 * only through the client's advance, so the moment of a resume or a timeout can be checked from
 * both sides. The last two tests leave the battle and look at when a save is written and when
 * loading counts as finished.
 */
#include <gmock/gmock.h>

#include "battle/lifecycle_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

/// A host in a running PvP battle against a stranger.
struct Running : RoomTestClient {
  // The host enters first, and the stranger's join then starts the battle. The second that follows
  // puts the battle clock past its start before a test interrupts it.
  Running() {
    EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
    Stranger = JoinStranger(/*isHost=*/false);
    Advance(1000);
  }
  // Battle time as the local board counts it, which stands still during a pause.
  int Now() { return Data.Time.GetBattleTime(*Own()); }
  Guid Stranger;
};

TEST(Interruptions, TheLocalPlayersPauseIsResumedFiveSecondsLater) {
  Running client;
  client.Invoke(PauseBattleCommandData{.Time = client.Data.Time.GetTime()});
  // 4900 ms is just short of the five seconds; the 200 ms below take the total to 5100, just past
  // them.
  client.Advance(4900);
  EXPECT_TRUE(client.Match().Is(BattleStatus::Reconnect));
  client.Advance(200);
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
  // Long enough for a second resume to show up, if the first had left its timer running.
  client.Advance(6000);
  EXPECT_EQ(client.Own()->UnpauseTimes.size(), 1u);
  EXPECT_EQ(client.Commands.Connection.ConnectionStatus, RoomConnectionStatus::Joined);
}

TEST(Interruptions, AnOpponentsDropPausesUntilTheyResume) {
  Running client;
  client.Net.Rooms.OnEnemyDisconnected();
  ASSERT_TRUE(client.Match().Is(BattleStatus::Reconnect));
  const int pausedAt = client.Now();
  // Well past the five seconds after which a pause of the local player would have ended.
  client.Advance(8000);  // no resume is sent on the opponent's behalf
  EXPECT_TRUE(client.Match().Is(BattleStatus::Reconnect));
  EXPECT_EQ(client.Now(), pausedAt);

  client.Invoke(
      ForPlayer(client.Stranger, ResumeBattleCommandData{.Time = client.Data.Time.GetTime()}));
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
  client.Advance(500);
  // The eight seconds of waiting are left out: battle time goes on from where it stopped.
  EXPECT_EQ(client.Now(), pausedAt + 500);
}

TEST(Interruptions, TheLoadingDialogFollowsTheReconnectAndAPauseLeavesItAsItIs) {
  Running client;
  LogCapture log;
  const auto& reconnecting = client.Lifecycle().Status.IsReconnecting();
  // The order of the rows matters. A pause has no value of its own, so each one expects what the
  // row before it left: shown after the reconnect, hidden after the battle goes on.
  const std::pair<BattleStatus, bool> steps[] = {
      {BattleStatus::Reconnect, true}, {BattleStatus::Pause, true},
      {BattleStatus::InBattle, false}, {BattleStatus::Pause, false},
      {BattleStatus::Reconnect, true}, {BattleStatus::Finished, false},
  };
  for (const auto& [status, shown] : steps) {
    client.Match().Status.Set(status);
    EXPECT_EQ(reconnecting.Value(), shown) << EnumName(status);
    EXPECT_THAT(log.Infos, testing::Contains("Battle Status:" + std::string(EnumName(status))));
  }
}

TEST(Interruptions, ADisconnectWithoutAnOpponentSaysSoAndStillStopsTheClock) {
  Running client;
  client.Enemy()->Disabled = true;  // as though the opponent had never come
  LogCapture log;
  client.Lifecycle().Leave.LeftBattle(/*canReturn=*/true);
  EXPECT_THAT(log.Errors, testing::ElementsAre(
                              "[LeaveBattleSystem] Disconnect when enemy battle context is null."));
  EXPECT_TRUE(client.Match().Is(BattleStatus::Reconnect));
  // The time of the loss is recorded even though there is no opponent to pause for.
  EXPECT_NE(client.Own()->LocalCache.DisconnectTime, 0);
}

TEST(Interruptions, TheSwitchToOfflineClosesEveryPauseAndHandsTheBoardToTheBot) {
  // Two ways into the same switch: the local link breaks and the room is then lost for good, or
  // the local player has paused and the opponent leaves.
  for (const bool ownLoss : {true, false}) {
    Running client;
    if (ownLoss) {
      client.Net.Rooms.OnDisconnected();
    } else {
      client.Invoke(ForPlayer(client.Own()->PlayerId,
                              PauseBattleCommandData{.Time = client.Data.Time.GetTime()}));
    }
    ASSERT_TRUE(client.Match().Is(BattleStatus::Reconnect));
    // A leftover of the online battle, planted so that its removal can be seen below.
    client.Own()->LocalCache.InactiveMobs.push_back(client.Core.Guids.New());
    const int pausedAt = client.Now();
    // This second passes during the pause and must not appear in the battle time checked after the
    // switch.
    client.Advance(1000);

    ownLoss ? client.Net.Rooms.OnLeaveBattle() : client.Net.Rooms.OnEnemyLeaveBattle();
    ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));
    EXPECT_TRUE(client.Match().Offline);
    for (BattleContext* board : client.Data.Match.GetBattleContexts()) {
      // A pause without its matching resume would keep the board's clock stopped, so both lists
      // must end up equally long.
      EXPECT_EQ(board->PauseTimes.size(), board->UnpauseTimes.size());
      EXPECT_EQ(board->LocalCache.DisconnectTime, 0);
      EXPECT_TRUE(board->LocalCache.InactiveMobs.empty());
      // The local player hosts from now on, whoever did before, and the other board is played by
      // the bot.
      EXPECT_EQ(board->IsHost, board == client.Own());
      EXPECT_EQ(board->IsBot, board != client.Own());
    }
    client.Advance(500);
    EXPECT_EQ(client.Now(), pausedAt + 500);

    // Further losses of the link don't touch a battle that no longer needs it.
    client.Net.Rooms.OnEnemyDisconnected();
    client.Lifecycle().Leave.LeftBattle(/*canReturn=*/true);
    EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
  }
}

TEST(Interruptions, BeforeTheStartAGuestGivesUpAndAHostWaitsOn) {
  {
    RoomTestClient guest;
    // The host's join arrives before the guest is let in. Even with both players known, the guest
    // stays in waiting, since the start is the host's to give.
    guest.JoinStranger(/*isHost=*/true);
    guest.EnterRoom(BattleType::ClassicPvp, /*isHost=*/false);
    ASSERT_TRUE(guest.Match().Is(BattleStatus::Waiting));
    guest.Net.Rooms.OnEnemyLeaveBattle();
    // The guest can't start the battle itself, so without the host nothing is left to wait for:
    // the boards go, and the game returns to the splash menu.
    EXPECT_EQ(guest.Data.Match.GetContextsAmount(), 0);
    EXPECT_FALSE(guest.Match().Offline);
    EXPECT_EQ(guest.Local(), LocalGameState::Idle);
    EXPECT_EQ(guest.State.Local.OpenedMenu, MenuType::Splash);
  }
  {
    RoomTestClient host;
    host.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
    host.Net.Rooms.OnEnemyLeaveBattle();
    EXPECT_TRUE(host.Match().Is(BattleStatus::Waiting));
    EXPECT_FALSE(host.Match().Offline);
    // The opponent's leave has not used up the wait: the timeout still runs out and brings the
    // battle about.
    host.Advance(host.Data.Settings.GameSettings.EnemyWaitingTimeout + 100);
    EXPECT_TRUE(host.Match().Is(BattleStatus::InBattle));  // against the bot, as ever
  }
}

TEST(Interruptions, ALostRoomBeforeTheStartGivesTheSearchUp) {
  RoomTestClient client;
  client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
  client.Net.Rooms.OnDisconnected();
  EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);
  // Reconnecting is for a battle that has begun; here the search is simply dropped.
  EXPECT_FALSE(client.Net.Reconnect.IsStarted());
  EXPECT_EQ(client.Local(), LocalGameState::Idle);
}

TEST(Interruptions, CancellingASearchLetsTheNextJoinStartAfresh) {
  RoomTestClient client;
  client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
  // A second search begins while the first room is still held, so the cancel has both to clear
  // away.
  client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicPvp);
  client.Lifecycle().Connect.Cancel();
  EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);
  client.Net.Rooms.OnJoinedRoom(/*isHost=*/true, "late");  // the cancelled search's answer
  EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);

  // Another battle type and the guest's role this time, so that anything kept from the cancelled
  // search would show in the checks below.
  client.EnterRoom(BattleType::ClassicCoop, /*isHost=*/false);
  ASSERT_NE(client.Own(), nullptr);
  EXPECT_EQ(client.Match().BattleType, BattleType::ClassicCoop);
  EXPECT_FALSE(client.Own()->IsHost);
}

TEST(Interruptions, APendingSaveIsWrittenWhenTheGameIsSentAway) {
  RoomTestClient client;
  client.Advance(2 * TestClient::FrameMs);  // a new player's first quests and shop, drawn and saved
  // The start-up writes are the baseline; only what is written after them counts.
  const int drawn = client.Writes;
  client.Invoke(FinishMenuTutorialCommandData{});
  client.Invoke(FinishMenuTutorialCommandData{});
  // No frame has run since the two commands, so the write must come from the suspend itself, and
  // both changes share it.
  client.Suspend();
  EXPECT_EQ(client.Writes, drawn + 1);
  // The suspend has settled the pending save, and the next frame must not write it again.
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(client.Writes, drawn + 1);
}

TEST(Interruptions, LoadingEndsOnlyOnceStartUpHasWiredItsListeners) {
  // Start-up is held back so that the test can listen and take the loading task before it runs.
  RoomTestClient client({.Start = false});
  std::vector<std::string> finished;
  const Subscription listening = client.Core.Tasks.TaskFinished().Subscribe(
      [&](std::string_view name) { finished.emplace_back(name); });
  client.Core.Tasks.StartTask(GameLoadedTask);  // a holder that is done before the start
  client.Core.Tasks.FinishTask(GameLoadedTask);
  // The only holder so far is done, yet the end isn't announced, because listeners wired during
  // start-up would miss it.
  EXPECT_TRUE(finished.empty());
  client.Start();
  EXPECT_THAT(finished, testing::ElementsAre("GameLoaded"));

  RoomTestClient busy({.Start = false});
  // Both listeners write to the same list, so the first client's entry has to go.
  finished.clear();
  const Subscription listeningToo = busy.Core.Tasks.TaskFinished().Subscribe(
      [&](std::string_view name) { finished.emplace_back(name); });
  busy.Core.Tasks.StartTask(GameLoadedTask);  // a holder that is still busy after the start
  busy.Start();
  // Start-up alone doesn't end loading while another holder is at work; the last one to finish
  // does.
  EXPECT_TRUE(finished.empty());
  busy.Core.Tasks.FinishTask(GameLoadedTask);
  EXPECT_THAT(finished, testing::ElementsAre("GameLoaded"));
}

}  // namespace
}  // namespace quarn
