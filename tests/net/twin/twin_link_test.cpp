#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"
#include "commands/mobs/mob_records.h"

// What a slow link must not decide: whether a hit saves a life.

namespace quarn {
namespace {

struct LateHit {
  int MsBeforeTheEnd = 0;  // when the guest's hit is raised; less than 0: after the mob got through
  bool Kills = false;
};

/// Idle players, and the guest's hits take 300 ms to reach the room: longer than the host's
/// look-ahead, so that a hit raised before the mob's end arrives after it.
class TwinLink : public testing::TestWithParam<LateHit> {};

TEST_P(TwinLink, AHitRaisedBeforeAMobGetsThroughKillsItOnBothDevicesHoweverSlowTheLink) {
  TwinRig rig({.Seed = 5, .Second = {.DelayMs = 300}, .IsLive = false});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  SeededClient& guest = rig.First->Data.Match.GetOwnContext()->IsHost ? *rig.Second : *rig.First;
  SeededClient& host = &guest == rig.First.get() ? *rig.Second : *rig.First;
  const Guid player = guest.Data.Profile.PlayerGuid;
  const auto board = [&](SeededClient& device) -> BattleContext& {
    return *device.Data.Match.GetBattleContext(player);
  };
  const auto now = [&] { return guest.Data.Time.GetBattleTime(board(guest)); };
  ASSERT_TRUE(rig.RunUntil([&] { return !board(guest).SpawnedMobs.empty(); }, 30'000));

  // When the guest's first mob reaches its path's end.
  const std::shared_ptr<MobModel> mob = board(guest).SpawnedMobs.front();
  const int last = Count(board(guest).Map->Path) - 1;
  int endMs = now();
  while (guest.Commands.MobMovement.GetCell(board(guest), endMs, *mob).Index < last) ++endMs;
  ASSERT_TRUE(rig.RunUntil([&] { return now() >= endMs - GetParam().MsBeforeTheEnd; }, 120'000));
  ASSERT_FALSE(mob->IsGone());

  const int killed[] = {board(host).KilledMobs, board(guest).KilledMobs};
  guest.Net.Invoker.Invoke(HitMobCommandData{.MobGuid = mob->Guid,
                                             .Damage = mob->Health,
                                             .DamageTime = now(),
                                             .OnKillGuid = guest.Core.Guids.New(),
                                             .SourceGuid = guest.Core.Guids.New()});
  rig.Step(2000);

  // No tower stands, so a kill is the hit's; and the mob is gone, by the hit or through the end.
  int device = 0;
  for (SeededClient* each : {&host, &guest}) {
    const char* which = each == &host ? "on the host" : "on the guest";
    EXPECT_EQ(board(*each).KilledMobs - killed[device++], GetParam().Kills ? 1 : 0) << which;
    const auto seen = FindActor(board(*each).SpawnedMobs, mob->Guid);
    EXPECT_TRUE(!seen || seen->IsGone()) << which;
  }
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));
  EXPECT_EQ(rig.Difference(), "");
}

// Over a slow link a frost tower would spend its frost on a mob it still saw unfrozen: the
// slow-down shows at once on the device whose tower cast it, and on the other once it arrives.
TEST(TwinLink, ASlowDownShowsAtOnceOnItsCastersDeviceAndTheOtherTakesItInTheRoomsOrder) {
  TwinRig rig({.Seed = 5, .Second = {.DelayMs = 300}, .IsLive = false});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  SeededClient& guest = rig.First->Data.Match.GetOwnContext()->IsHost ? *rig.Second : *rig.First;
  SeededClient& host = &guest == rig.First.get() ? *rig.Second : *rig.First;
  const Guid player = guest.Data.Profile.PlayerGuid;
  BattleContext& board = *guest.Data.Match.GetBattleContext(player);
  ASSERT_TRUE(rig.RunUntil([&] { return !board.SpawnedMobs.empty(); }, 30'000));
  const std::shared_ptr<MobModel> mob = board.SpawnedMobs.front();
  const auto onHost = [&] {
    return FindActor(host.Data.Match.GetBattleContext(player)->SpawnedMobs, mob->Guid);
  };
  ASSERT_NE(onHost(), nullptr);

  guest.Net.Invoker.Invoke(FreezeMobCommandData{.Mob = mob->Guid,
                                                .StartTime = guest.Data.Time.GetBattleTime(board),
                                                .SpeedMod = 0.5f,
                                                .FreezeType = FreezeType::Ice});
  EXPECT_EQ(mob->FreezeCounter, 1) << "on the guest, before the room has answered";
  EXPECT_EQ(onHost()->FreezeCounter, 0);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));
  EXPECT_EQ(mob->FreezeCounter, 1) << "the answer doesn't make it twice";
  EXPECT_EQ(onHost()->FreezeCounter, 1);
  EXPECT_EQ(rig.Difference(), "");
}

// The boss sweeps every mob of its segment away: a kill that landed before its time must count,
// however late its record reaches the room, so the host waits to have heard the guest up to then.
TEST(TwinLink, TheHostSendsTheBossOnceItHasHeardASlowGuestUpToItsTime) {
  TwinRig rig({.Seed = 5,
               .Second = {.DelayMs = 300},
               .IsLive = false,
               .EditGameData = [](GameDataProvider& gameData) {
                 gameData.Settings.BattleSettings.PlayerLifeCount = 100'000;
               }});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  SeededClient& host = rig.First->Data.Match.GetOwnContext()->IsHost ? *rig.First : *rig.Second;
  const MatchContext& match = host.Data.Match.GetContext();
  const auto now = [&] { return host.Data.Time.GetBattleTime(*host.Data.Match.GetOwnContext()); };
  ASSERT_TRUE(rig.RunUntil([&] { return match.SweepTime < IntMax; }, 10'000));
  const int sweep = match.SweepTime;

  ASSERT_TRUE(rig.RunUntil([&] { return match.Phase == BattlePhase::Boss; }, 120'000));
  // The guest's word takes 300 ms to the room, and its clock runs 300 ms behind the host's; while
  // the boss waits it says how far it has come, so the host waits no longer than that.
  EXPECT_GE(now() - sweep, 600);
  EXPECT_LT(now() - sweep, 1500);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));
  EXPECT_EQ(rig.Difference(), "");
}

INSTANTIATE_TEST_SUITE_P(Twin, TwinLink,
                         testing::Values(LateHit{.MsBeforeTheEnd = 100, .Kills = true},
                                         LateHit{.MsBeforeTheEnd = -100, .Kills = false}),
                         [](const auto& each) {
                           return each.param.Kills ? std::string("Before") : std::string("After");
                         });

}  // namespace
}  // namespace quarn
