#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"

namespace quarn {
namespace {

TEST(TwinRooms, AFriendJoinsByTheCodeAndAWrongCodeFails) {
  TwinRig rig({.IsLive = false});
  rig.First->Battle.Lifecycle.Connect.CreateRoom(BattleType::ClassicPvp);
  rig.Step(500);
  ASSERT_EQ(rig.Room.RoomNames().size(), 1u);
  const std::string code = rig.Room.RoomNames().front().substr(0, 4);

  int failures = 0;
  const Subscription failed =
      rig.Second->Battle.Lifecycle.Connect.ConnectionFailed().Subscribe([&](auto) { ++failures; });
  rig.Second->Battle.Lifecycle.Connect.ConnectToBattle(code == "0000" ? "0001" : "0000",
                                                       BattleType::ClassicPvp);
  rig.Step(500);
  EXPECT_EQ(failures, 1);

  rig.Second->Battle.Lifecycle.Connect.ConnectToBattle(code, BattleType::ClassicPvp);
  EXPECT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 10'000));
  EXPECT_EQ(rig.Difference(), "");
}

TEST(TwinRooms, ACancelledSearchCanBeRepeated) {
  TwinRig rig({.IsLive = false});
  for (int attempt = 0; attempt < 2; ++attempt) {
    rig.First->Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
    rig.Step(500);
    rig.First->Battle.Lifecycle.Connect.Cancel();
    rig.Step(500);
    EXPECT_TRUE(rig.Room.RoomNames().empty()) << attempt;
  }
  rig.SearchBoth(BattleType::ClassicPvp);
  EXPECT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 10'000));
}

/// Every board of a match, the disabled ones too.
int Boards(const SeededClient& client) {
  return Count(client.Data.Match.GetBattleContexts(/*withDisabled=*/true));
}

TEST(TwinRooms, AJoinThatRacesTheBotEndsInOneBattleOfTwo) {
  // The joiner's search sets off this long before the host's wait for a player runs out; with
  // these delays its join reaches the room around the moment that the host gives up on it.
  for (const int earlyMs : {600, 400, 300, 250, 200, 150, 100, 50, 0, -100}) {
    SCOPED_TRACE(earlyMs);
    TwinRig rig({.Seed = 21, .First = {.DelayMs = 100}, .Second = {.DelayMs = 100}});
    SeededClient& host = *rig.First;
    SeededClient& late = *rig.Second;
    host.Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
    ASSERT_TRUE(rig.RunUntil([&] { return MatchOf(host).Is(BattleStatus::Waiting); }, 5000));
    const std::int64_t giveUp = host.Data.Match.GetOwnContext()->ConnectTime +
                                host.Data.Settings.GameSettings.EnemyWaitingTimeout;
    ASSERT_TRUE(rig.RunUntil([&] { return host.Data.Time.GetTime() >= giveUp - earlyMs; }, 20'000));
    late.Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);

    int mostBoards = 0;
    for (int ms = 0; ms < 8000; ms += SeededClient::FrameMs) {
      rig.Step(SeededClient::FrameMs);
      mostBoards = std::max({mostBoards, Boards(host), Boards(late)});
    }
    EXPECT_LE(mostBoards, 2) << "a third board joined the match";
    ASSERT_TRUE(MatchOf(host).IsUnderWay());
    if (host.Data.Match.GetEnemyContext()->IsBot) {
      // Whatever the joiner saw of the host's room, it has left it and searches on its own, or
      // already plays its own bot.
      EXPECT_NE(rig.SecondLink.RoomName(), rig.FirstLink.RoomName());
      EXPECT_EQ(late.Data.Match.GetBattleContext(host.Data.Profile.PlayerGuid), nullptr);
      const BattleContext* lateEnemy = late.Data.Match.GetEnemyContext();
      EXPECT_TRUE(late.Battle.Lifecycle.Connect.IsSeeking() || (lateEnemy && lateEnemy->IsBot));
    } else {
      EXPECT_TRUE(rig.AreInBattle());
    }
  }
}

}  // namespace
}  // namespace quarn
