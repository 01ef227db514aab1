/*
 * Checks the clock arithmetic on a hand-set clock, so that each expected time is exact: first the
 * server offset, then battle time with pauses, disconnects and endings taken out.
 */
#include "data/match/time_provider.h"

#include <gtest/gtest.h>

#include "data/match/battle_context.h"
#include "data/player/game_context.h"

namespace quarn {
namespace {

TEST(TimeProvider, AddsTheSavedServerOffset) {
  const ManualClock clock(1'999);
  // The offset is 50'000 - 40'000 = 10'000, which makes 11'999 ms; whole seconds are cut off to
  // 11, not rounded.
  const TimeContext offset{.SyncedServerTime = 50'000, .TimeOfSync = 40'000};
  const TimeProvider time(clock, offset);
  EXPECT_EQ(time.GetTime(), 11'999);
  EXPECT_EQ(time.GetTimeS(), 11);
}

TEST(TimeProvider, BattleTimeLeavesOutEachStoppedMomentOnce) {
  struct Case {
    const char* Name;
    std::vector<std::int64_t> Pauses, Unpauses;
    std::int64_t DisconnectTime, EndTime;
    int Expected;
  };
  const ManualClock clock(9'000);
  const TimeContext offset;
  // Without stops, 9'000 - 1'000 leaves 8'000. The overlapping pauses cover 4'000 to 7'000, so
  // 3'000 goes and not 2'000 twice.
  for (const Case& c : std::vector<Case>{
           {"running", {}, {}, 0, 0, 8'000},
           {"one closed and one open pause", {2'000, 6'000}, {4'000}, 0, 0, 3'000},
           {"ended", {}, {}, 0, 5'000, 4'000},
           {"disconnected", {}, {}, 7'500, 0, 6'500},
           {"paused while disconnected", {8'000}, {}, 7'500, 0, 6'500},
           {"disconnected while paused", {7'000}, {}, 7'500, 0, 6'000},
           {"overlapping, out of order", {5'000, 4'000}, {7'000, 6'000}, 0, 0, 5'000},
       }) {
    BattleContext context{.StartTime = 1'000, .EndTime = c.EndTime};
    context.PauseTimes = c.Pauses;
    context.UnpauseTimes = c.Unpauses;
    context.LocalCache.DisconnectTime = c.DisconnectTime;
    EXPECT_EQ(TimeProvider(clock, offset).GetBattleTime(context), c.Expected) << c.Name;
  }
}

}  // namespace
}  // namespace quarn
