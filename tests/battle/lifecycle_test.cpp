/*
 * Takes whole battles from the connection to the close and checks what each end leaves behind: the
 * status, the winner, the booked result, the menu and the save. Battles against the bot run on an
 * offline device, where connecting leads straight into the battle, while those against a stranger
 * go through a room whose reports the test makes itself. Lives are lost through hit commands, as
 * if mobs had reached the end of the path. Finishing and closing are separate steps: the boards
 * and the result stay readable after the first and are gone after the second.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "battle/lifecycle_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Past the battle tutorial, which a new player's first connection would otherwise start.
TestClientOptions OfflineDevice() {
  // With the offline mode on, a test needs no answer from a room: the call to connect is enough to
  // be in a battle.
  return {.Dev = {.OfflineMode = true, .SkipBattleTutorial = true}};
}

/// Loses every life of `board` to mobs that reach the end of its path.
void Leak(RoomTestClient& client, const BattleContext& board) {
  const Guid player = board.PlayerId;
  // The count is read once, before the hits lower it, so a board with 3 lives takes exactly 3
  // hits. Each hit names a new mob, as no mob can reach the end twice.
  for (int life = board.LifeCount; life > 0; --life) {
    client.Invoke(ForPlayer(player, HitPlayerCommandData{.MobGuid = client.Core.Guids.New()}));
  }
}

struct BattleRun {
  BattleType Type;
  bool LocalLoses;
};

class AgainstTheBot : public testing::TestWithParam<BattleRun> {};

TEST_P(AgainstTheBot, RunsFromJoinToCloseAndBooksTheResultOnce) {
  const BattleRun run = GetParam();
  RoomTestClient client(OfflineDevice());
  // The account is a reference and shows later changes, so the two counts below are copied before
  // the battle.
  const PrivateOnlineContext& account = client.Data.Account;
  const int wins = account.Wins, losses = account.Losses;

  client.Lifecycle().Connect.ConnectToBattle(run.Type);
  ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));
  EXPECT_EQ(client.State.Local.OpenedMenu, MenuType::Battle);
  EXPECT_EQ(client.Local(), LocalGameState::Battle);
  // Checked before the board is used: connecting must have seated the bot already.
  ASSERT_TRUE(client.Enemy() && client.Enemy()->IsBot);
  EXPECT_EQ(client.Match().BattleType, run.Type);
  client.Advance(1000);

  // Whichever board leaks loses, and the winner expected below is the other one.
  Leak(client, run.LocalLoses ? *client.Own() : *client.Enemy());
  ASSERT_TRUE(client.Match().Is(BattleStatus::Finished));
  const Guid winner = run.LocalLoses ? client.Enemy()->PlayerId : client.Own()->PlayerId;
  EXPECT_EQ(client.Match().Winner, winner);
  ASSERT_TRUE(client.Lifecycle().Results.Results().Value().has_value());
  EXPECT_TRUE(account.BattleLoot.has_value());
  EXPECT_NE(client.Own()->EndTime, 0);

  // A last leak, a leave and another finish change nothing.
  {
    // The capture covers just these three calls. The late hit and the leave are ignored in
    // silence, and only the repeated finish reports an error.
    LogCapture log;
    client.Invoke(HitPlayerCommandData{.MobGuid = client.Core.Guids.New()});
    client.Lifecycle().Leave.LeaveBattle();
    client.Lifecycle().Results.OnBattleFinish();
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("No battle is left to finish")));
  }
  // Only the PvP battle counts as a win or a loss; a coop result leaves both numbers alone.
  const bool countsResult = run.Type == BattleType::ClassicPvp;
  // The condition adds 1 or 0. After a PvP win the wins go up by 1 and the losses by 0. As the
  // repeated finish came before this check, a second booking would show here.
  EXPECT_EQ(account.Wins, wins + (countsResult && !run.LocalLoses));
  EXPECT_EQ(account.Losses, losses + (countsResult && run.LocalLoses));
  // The battle was played to its end, so no charge for abandoning it may remain for the next
  // connection.
  EXPECT_EQ(client.Data.Game.Offline.LeaveBattlePenalty, std::nullopt);

  // The save isn't written by the finish itself but within a following frame.
  client.Advance(TestClient::FrameMs);
  EXPECT_GE(client.Writes, 1);  // the booked result is saved

  // Closing drops what the finish kept for the result screen: the boards, the result and the
  // connection.
  client.Lifecycle().Close.CloseBattle();
  EXPECT_TRUE(client.Match().Is(BattleStatus::Closed));
  EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);
  EXPECT_EQ(client.State.Local.OpenedMenu, MenuType::Splash);
  EXPECT_EQ(client.Local(), LocalGameState::Idle);
  EXPECT_FALSE(client.Lifecycle().Results.Results().Value().has_value());
  EXPECT_EQ(client.Commands.Connection.ConnectionStatus, RoomConnectionStatus::Disconnected);

  // The next battle starts from nothing.
  client.Lifecycle().Connect.ConnectToBattle(run.Type);
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
  // One of the two boards ended the last battle without lives, so equal counts show that nothing
  // was carried over.
  EXPECT_EQ(client.Own()->LifeCount, client.Enemy()->LifeCount);
}

// Both battle types, each lost and won by the local player.
INSTANTIATE_TEST_SUITE_P(Lifecycle, AgainstTheBot,
                         testing::Values(BattleRun{BattleType::ClassicPvp, true},
                                         BattleRun{BattleType::ClassicPvp, false},
                                         BattleRun{BattleType::ClassicCoop, true},
                                         BattleRun{BattleType::ClassicCoop, false}));

TEST(Lifecycle, ClosingWritesTheBoardsRandomDrawsOnlyBesideTheCommandLog) {
  for (const bool logCommands : {false, true}) {
    SCOPED_TRACE(logCommands);
    RoomTestClient client(
        {.Dev = {.OfflineMode = true, .LogCommands = logCommands, .SkipBattleTutorial = true}});
    client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicPvp);
    // Gives the battle some time to make random draws, so that there is something to write.
    client.Advance(3000);
    client.Lifecycle().Leave.LeaveBattle();
    // Starts after the leave, so that only lines written by the close are searched.
    LogCapture log;
    client.Lifecycle().Close.CloseBattle();
    // Either kind of line is enough, a single draw or the heading of the history.
    const bool drawsLogged =
        std::any_of(log.Infos.begin(), log.Infos.end(), [](const std::string& line) {
          return line.find("Range [") != std::string::npos ||
                 line.find("random history") != std::string::npos;
        });
    EXPECT_EQ(drawsLogged, logCommands);
  }
}

TEST(Lifecycle, InCoopEitherPartnersLastLifeEndsTheBattle) {
  RoomTestClient client(OfflineDevice());
  client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicCoop);
  // The partner is down to the last life, while the hit below names no player and so falls on the
  // local one.
  client.Enemy()->LifeCount = 1;
  client.Invoke(HitPlayerCommandData{.MobGuid = client.Core.Guids.New()});
  EXPECT_TRUE(client.Match().Is(BattleStatus::Finished));
  // The partner is the one who ran out of lives, so the win goes to the local player, even in
  // coop.
  EXPECT_EQ(client.Match().Winner, client.Own()->PlayerId);
}

TEST(Lifecycle, InPvpOnlyTheHitPlayersLivesCount) {
  RoomTestClient client(OfflineDevice());
  client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicPvp);
  client.Enemy()->LifeCount = 0;  // no rule does this; only the player hit is asked
  // The same hit as in the coop test, but here the local player still has lives, and the other
  // board's count isn't looked at.
  client.Invoke(HitPlayerCommandData{.MobGuid = client.Core.Guids.New()});
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
}

TEST(Lifecycle, TheBotTakesAnEmptySeatOnlyAfterTheTimeout) {
  RoomTestClient client;
  client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
  ASSERT_TRUE(client.Match().Is(BattleStatus::Waiting));
  const int timeoutMs = client.Data.Settings.GameSettings.EnemyWaitingTimeout;
  // Exactly the timeout is still waiting; the bot comes only once it has passed, which the two
  // extra frames below make sure of.
  client.Advance(timeoutMs);
  EXPECT_TRUE(client.Match().Is(BattleStatus::Waiting));

  client.Advance(2 * TestClient::FrameMs);
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
  EXPECT_TRUE(client.Enemy()->IsBot);
  // With the bot in the seat the battle no longer needs the room.
  EXPECT_TRUE(client.Match().Offline);
}

TEST(Lifecycle, AStrangerWithinTheTimeoutStartsTheBattleAndNoBotIsCalled) {
  RoomTestClient client;
  client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
  const Guid stranger = client.JoinStranger(/*isHost=*/false);
  ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));
  EXPECT_EQ(client.Enemy()->PlayerId, stranger);
  EXPECT_FALSE(client.Enemy()->IsBot);
  EXPECT_FALSE(client.Match().Offline);
  // The charge for abandoning the battle is stored as soon as it runs against a person. If the
  // game is closed midway, the next connection finds it there.
  EXPECT_NE(client.Data.Game.Offline.LeaveBattlePenalty, std::nullopt);

  LogCapture log;
  // Twice the timeout, so a wait that had not been stopped by the stranger's join would have
  // called the bot by now.
  client.Advance(2 * client.Data.Settings.GameSettings.EnemyWaitingTimeout);
  EXPECT_THAT(log.Infos, testing::Not(Contains(HasSubstr("EnableBot"))));
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(Lifecycle, ARoomMadeForAFriendWaitsWithoutLimit) {
  RoomTestClient client;
  // Only this call differs from a random search, and it is what lifts the time limit.
  client.Lifecycle().Connect.CreateRoom(BattleType::ClassicPvp);
  client.Net.Rooms.OnJoinedRoom(/*isHost=*/true, "0042_ClassicPvp_1");
  // Five timeouts pass, and the seat stays empty without a bot taking it.
  client.Advance(5 * client.Data.Settings.GameSettings.EnemyWaitingTimeout);
  EXPECT_TRUE(client.Match().Is(BattleStatus::Waiting));
  EXPECT_EQ(client.Enemy(), nullptr);

  client.JoinStranger(/*isHost=*/false);
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
}

TEST(Lifecycle, ABattleTypeWithoutAMapFailsToConnectByEveryRoute) {
  RoomTestClient client;
  ConnectToBattleSystem& connect = client.Lifecycle().Connect;
  // Counts the failures reported to listeners, since a caller learns of them there and not from a
  // return value.
  int failures = 0;
  const Subscription counting =
      connect.ConnectionFailed().Subscribe([&](BattleType) { ++failures; });
  LogCapture log;
  // A random search, a join by room code and a room of one's own: each must report its failure
  // once, which makes three.
  connect.ConnectToBattle(BattleType::None);
  connect.ConnectToBattle("0042", BattleType::None);
  connect.CreateRoom(BattleType::None);
  EXPECT_EQ(failures, 3);
  EXPECT_THAT(log.Errors, Contains(HasSubstr("No map for a battle of None")));
  EXPECT_EQ(client.Local(), LocalGameState::Idle);
  // A failed attempt must not leave the client searching.
  EXPECT_FALSE(connect.IsSeeking());
}

TEST(Lifecycle, LeavingLosesAndTheOpponentsLeaveWins) {
  for (const bool localLeaves : {true, false}) {
    // A new client for each case, so the account starts without wins or losses and the counts
    // below are 0 or 1.
    RoomTestClient client;
    client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/true);
    const Guid stranger = client.JoinStranger(/*isHost=*/false);
    if (localLeaves) {
      client.Lifecycle().Leave.LeaveBattle();
    } else {
      // The leave is invoked in the stranger's name, as the room would deliver it.
      client.Invoke(ForPlayer(stranger, LeaveBattleCommandData{}));
    }
    ASSERT_TRUE(client.Match().Is(BattleStatus::Finished));
    EXPECT_EQ(client.Match().Winner, localLeaves ? stranger : client.Own()->PlayerId);
    EXPECT_EQ(client.Data.Account.Losses, localLeaves ? 1 : 0);
    EXPECT_EQ(client.Data.Account.Wins, localLeaves ? 0 : 1);
  }
}

TEST(Lifecycle, AGuestStopsWaitingAtTheStartAndNeverCallsTheBotAfterTheSwitch) {
  RoomTestClient client;
  // The host's join comes first, so the guest finds an opponent on entering but still waits for
  // the start.
  const Guid host = client.JoinStranger(/*isHost=*/true);
  client.EnterRoom(BattleType::ClassicPvp, /*isHost=*/false);
  client.StartFor(host);
  ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));

  // The switch to offline makes the former guest the host. Calling the bot after a timeout is a
  // host's task, so a wait left over from before the start could now fire.
  client.Net.Rooms.OnEnemyLeaveBattle();
  ASSERT_TRUE(client.Match().Offline);
  ASSERT_TRUE(client.Own()->IsHost);
  LogCapture log;
  client.Advance(2 * client.Data.Settings.GameSettings.EnemyWaitingTimeout);
  EXPECT_THAT(log.Errors, testing::IsEmpty());  // no bot is called into a running battle
  EXPECT_TRUE(client.Match().Is(BattleStatus::InBattle));
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

TEST(Lifecycle, AnAbandonedPvpBattleIsChargedOnceAtTheNextConnection) {
  // The client isn't started yet, so the penalty can be put in place as though an earlier session
  // had left it.
  RoomTestClient client({.Dev = {.OfflineMode = true}, .Start = false});
  client.Data.Game.Offline.LeaveBattlePenalty = BattleRewardModel{.Exp = 4};
  // Copied before the start, because the charge is made during it.
  const int exp = client.Data.Profile.Exp;
  client.Start();  // reaches the master server
  EXPECT_EQ(client.Data.Game.Offline.LeaveBattlePenalty, std::nullopt);
  EXPECT_EQ(client.Data.Account.Losses, 1);
  // The stored reward is added as it stands: an experience of 4 raises the profile by 4.
  EXPECT_EQ(client.Data.Profile.Exp, exp + 4);

  // A coop battle that is left adds no loss of its own, and the connection after it finds no
  // penalty to charge again.
  client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicCoop);
  client.Lifecycle().Leave.LeaveBattle();
  client.Lifecycle().Close.CloseBattle();  // back at the master server
  EXPECT_EQ(client.Data.Account.Losses, 1);
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// A loss takes experience, but never more than the player holds: the result shows what is taken,
// and the profile ends at what the result shows.
TEST(Lifecycle, ALossTakesAtMostTheExperienceThePlayerHolds) {
  struct Case {
    int Held;
    int Shown;
  };
  // Nothing held, less held than the 10 a loss takes, and more than enough: 0 takes 0, 4 gives up
  // all 4, and 30 loses the full 10.
  for (const Case& each : {Case{0, 0}, Case{4, -4}, Case{30, -10}}) {
    SCOPED_TRACE(each.Held);
    RoomTestClient client({.Dev = {.OfflineMode = true, .SkipBattleTutorial = true},
                           .EditGameData = [](GameDataProvider& gameData) {
                             auto& rewards =
                                 gameData.Settings.BattleSettings.BattleRewardsSettingsEntity;
                             // Equal limits and no random offset fix the win at 20, and half of
                             // that with the sign turned is the loss of -10.
                             rewards.MinWinExperience = rewards.MaxWinExperience = 20;
                             rewards.RandomWinExperienceOffset = 0;
                             rewards.LoseExperienceMod = -0.5F;  // a loss takes 10
                           }});
    // Set before the battle, because the cut is already part of the result when the battle
    // finishes.
    client.Data.Profile.Exp = each.Held;
    client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicPvp);
    ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));
    Leak(client, *client.Own());
    ASSERT_TRUE(client.Lifecycle().Results.Results().Value().has_value());
    const BattleResultModel& result = *client.Lifecycle().Results.Results().Value();
    // The base reward and the total must both be cut. Were only one limited, the screen and the
    // profile could disagree.
    EXPECT_EQ(result.BaseReward->Exp, each.Shown);
    EXPECT_EQ(result.OverallReward().Exp, each.Shown);

    // The profile changes only when the loot is taken: 30 becomes 20, and 4 becomes 0 but never
    // less.
    client.Invoke(TakeBattleLootCommandData{});
    EXPECT_EQ(client.Data.Profile.Exp, each.Held + each.Shown);
  }
}

}  // namespace
}  // namespace quarn
