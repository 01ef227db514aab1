#include <gtest/gtest.h>

#include "net/twin/twin_rig.h"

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

}  // namespace
}  // namespace quarn
