#include <gmock/gmock.h>

#include "battle_hands.h"
#include "net/net_client.h"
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

}  // namespace
}  // namespace quarn
