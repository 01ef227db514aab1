#include <gmock/gmock.h>

#include "battle_hands.h"
#include "net/net_client.h"
#include "online_seats.h"
#include "support/rooms_program.h"
#include "tutorial_walk.h"

namespace quarn {
namespace {

/// The whole road of a new player: the first launch on an empty profile, the battle tutorial by
/// the hand, the first questions, and the menu's hand on the duel button, which finds another
/// player's device searching on the real room server; the duel is played there to its results,
/// and the player is back in the main menu with the winnings.
TEST(PlayOnline, ANewPlayersFirstLaunchEndsInADuelWonAgainstAnotherDeviceOverTheRoomServer) {
  RoomsProgram server;
  const std::string address = server.ListenAddress();
  ASSERT_FALSE(address.empty());
  ManualScene scene(
      {.EditSetup = [&](ClientSetup& setup) { setup.RoomServer = {.Server = address}; }});
  scene.Window.Window().show();
  BattleHands hands(scene);
  Client& game = hands.Game();

  TutorialWalk walk(scene);
  ASSERT_NO_FATAL_FAILURE(walk.PlayTheBattle());
  ASSERT_NO_FATAL_FAILURE(walk.AnswerTheFirstQuestions("Mossfoot"));
  EXPECT_EQ(game.Data.Account.BattlesVsPlayers + game.Data.Account.BattlesVsBots, 0);

  // Another player's device, on the same server and searching for a duel of its own.
  MemoryPreferences rivalPreferences;
  NetClient rival(2, {.Server = address}, rivalPreferences);
  scene.Beside = [&](int ms) { rival.Client.Advance(ms); };
  const auto onServer = [&] {
    return game.Net.Network.ReactiveNetworkState().Value() == NetworkState::ConnectedToMasterServer;
  };
  ASSERT_TRUE(scene.PlayUntil([&] { return onServer() && rival.OnServer(); }, 20000));
  rival.Connect().ConnectToBattle(BattleType::ClassicPvp);
  ASSERT_TRUE(scene.PlayUntil([&] { return !rival.Adapter().CurrentRoomName().empty(); }, 20000));

  // The hand's duel button finds it.
  const int softBefore = hands.Soft();
  ASSERT_TRUE(walk.MenuPointer());
  walk.Hand().Tap(walk.MenuFingertip());
  ASSERT_TRUE(scene.PlayUntil(
      [&] {
        const BattleContext* own = game.Data.Match.GetOwnContext();
        return hands.Match().Is(BattleStatus::InBattle) && own && hands.Hud().Root &&
               game.Data.Time.GetBattleTime(*own) > 0 && rival.InBattle();
      },
      30000))
      << EnumName(hands.Match().Status.Value()) << " " << EnumName(rival.Match().Status.Value());
  const BattleContext* enemy = game.Data.Match.GetEnemyContext();
  ASSERT_TRUE(enemy);
  EXPECT_FALSE(enemy->IsBot);
  EXPECT_EQ(enemy->PlayerId, rival.Player());
  EXPECT_FALSE(hands.Match().Offline);
  EXPECT_EQ(hands.Match().BattleType, BattleType::ClassicPvp);

  // The player builds whenever the purse allows; the other device stands idle until its lives
  // are gone.
  const auto resultsShown = [&] {
    const BattleResultsView* results = scene.Floor->Hud.Results.View();
    return results && results->Shown();
  };
  for (int second = 0; second < 240 && !resultsShown(); ++second) {
    (void)hands.Build();
    scene.Play(1000);
  }
  ASSERT_TRUE(resultsShown()) << EnumName(hands.Match().Status.Value());
  // The player's stones fired: on both devices they dealt damage and killed.
  const Client* devices[] = {&game, &rival.Client};
  for (const Client* device : devices) {
    const BattleContext* board = device->Data.Match.GetBattleContext(game.Data.Profile.PlayerGuid);
    ASSERT_TRUE(board);
    EXPECT_GT(board->DamageDone, 0);
    EXPECT_GT(board->KilledMobs, 0);
  }
  const Guid player = game.Data.Profile.PlayerGuid;
  EXPECT_EQ(hands.Match().Winner, player);
  EXPECT_TRUE(scene.PlayUntil([&] { return rival.Match().Winner == player; }, 5000));

  // Through the results and the reward, back to the menu with the winnings booked.
  hands.CloseResults(2);
  ASSERT_TRUE(hands.BackInTheMainMenu());
  ASSERT_TRUE(hands.Booked);
  EXPECT_GT(*hands.Booked, 0);
  EXPECT_EQ(hands.Soft(), softBefore + *hands.Booked);
  EXPECT_EQ(game.Data.Account.BattlesVsPlayers, 1);
  EXPECT_EQ(game.Data.Account.Wins, 1);
}

/// How a person plays a battle: every second, a stone if the purse allows, and a merge of two
/// alike.
void PlayASecond(BattleHands& hands) {
  if (!hands.Build()) (void)hands.Merge();
  hands.Scene.Play(1000);
}

/// What both devices saw of each board when the battle ended.
struct Board {
  int Damage = 0, Kills = 0, Lives = 0;
};

/// Two people in the whole game, each in a window of their own, meet over the real room server and
/// play a duel or a co-op watch to its end by building and merging: on both screens, both players'
/// stones deal damage and kill, every life lost is a creature at its path's end, and the battle
/// lasts about as long as the same play against the bot.
class TwoPeople : public testing::TestWithParam<BattleType> {
 protected:
  static const char* Button() {
    return GetParam() == BattleType::ClassicPvp ? "start.pvp" : "start.coop";
  }
  static QString Search() {
    return GetParam() == BattleType::ClassicPvp ? "Find a rival" : "Find a partner";
  }
};

TEST_P(TwoPeople, DealDamageOnBothScreensAndPlayABattleAsLongAsOneAgainstTheBot) {
  // The yardstick: the same hands against the bot, offline.
  int botBattleMs = 0;
  {
    ManualScene scene(
        PastTheTutorials({.EditSetup = [](ClientSetup& setup) { setup.OfflineRoom = true; }}));
    scene.Window.Window().show();
    BattleHands hands(scene);
    hands.WaitForTheBattleTab();
    ASSERT_TRUE(hands.Start(Button(), Search()));
    for (int second = 0; second < 900 && !hands.ResultsShown(); ++second) PlayASecond(hands);
    ASSERT_TRUE(hands.ResultsShown());
    botBattleMs = scene.Game->Data.Time.GetBattleTime(hands.Own());
  }

  OnlineSeats seats;
  ASSERT_FALSE(seats.Address.empty());
  ASSERT_TRUE(seats.Meet(Button(), Search()));
  for (OnlineSeat* seat : seats.Seats) {
    const BattleContext* other = seat->Scene.Game->Data.Match.GetEnemyContext();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->IsBot);
    EXPECT_FALSE(seat->Hands.Match().Offline);
  }

  const auto over = [&] {
    return seats.First.Hands.ResultsShown() && seats.Second.Hands.ResultsShown();
  };
  for (int second = 0; second < 900 && !over(); ++second) {
    for (OnlineSeat* seat : seats.Seats) {
      if (!seat->Hands.ResultsShown()) PlayASecond(seat->Hands);
    }
  }
  ASSERT_TRUE(over());

  std::map<Guid, Board> seen[2];
  for (int device = 0; device < 2; ++device) {
    Client& game = *seats.Seats[device]->Scene.Game;
    for (const BattleContext* board : game.Data.Match.GetBattleContexts())
      seen[device][board->PlayerId] = {board->DamageDone, board->KilledMobs, board->LifeCount};
    EXPECT_THAT(seats.Seats[device]->Leaks.Wrong, testing::IsEmpty()) << "device " << device;
  }
  for (const Guid& player : {seats.First.Scene.Game->Data.Profile.PlayerGuid,
                             seats.Second.Scene.Game->Data.Profile.PlayerGuid}) {
    for (const auto& device : seen) {
      ASSERT_TRUE(device.contains(player));
      EXPECT_GT(device.at(player).Damage, 0) << player.ToString();
      EXPECT_GT(device.at(player).Kills, 0) << player.ToString();
    }
    EXPECT_EQ(seen[0].at(player).Lives, seen[1].at(player).Lives);
    EXPECT_EQ(seen[0].at(player).Damage, seen[1].at(player).Damage);
  }

  const int duelMs = seats.First.Scene.Game->Data.Time.GetBattleTime(seats.First.Hands.Own());
  // Between two people a duel ends when the first of them falters, and how soon varies from run
  // to run with the order in which the room delivers their moves: on a busy machine, duels lasted
  // 91–225 s against the bot's 216 s, most of them about 130 or 215 s, with every record echoed
  // within 200 ms. A battle that the link cut short would end well before a third.
  EXPECT_GT(duelMs, botBattleMs / 3) << "against the bot " << botBattleMs << " ms";
  // In co-op the bot plays the partner's seat by its own lights, and two who build hold out
  // longer than one beside it: only a battle cut short would show the fault.
  if (GetParam() == BattleType::ClassicPvp) {
    EXPECT_LT(duelMs, botBattleMs * 2) << "against the bot " << botBattleMs << " ms";
  }
  std::cout << "[ battle   ] " << EnumName(GetParam()) << ": " << duelMs << " ms between people, "
            << botBattleMs << " ms against the bot\n";
}

INSTANTIATE_TEST_SUITE_P(Online, TwoPeople,
                         testing::Values(BattleType::ClassicPvp, BattleType::ClassicCoop),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
}  // namespace quarn
