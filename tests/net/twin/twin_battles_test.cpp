#include <gtest/gtest.h>

#include <cstdlib>

#include "net/twin/twin_rig.h"

namespace quarn {
namespace {

constexpr int BattleLimitMs = 20 * 60 * 1000;

/// How one battle between two devices went.
struct TwinOutcome {
  bool Started = false;
  bool Finished = false;
  std::string Divergence;  // the first, at a moment when nothing was in flight
  int DivergedAtMs = -1;
};

TwinOutcome PlayBattle(const TwinOptions& options, BattleType type) {
  TwinRig rig(options);
  TwinOutcome outcome;
  rig.SearchBoth(type);
  outcome.Started = rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000);
  if (!outcome.Started) return outcome;

  for (int ms = 0; ms < BattleLimitMs && !rig.AreFinished(); ms += TestClient::FrameMs) {
    rig.Step(TestClient::FrameMs);
    if (!outcome.Divergence.empty() || !rig.Room.IsQuiet()) continue;
    outcome.Divergence = rig.Difference();
    if (!outcome.Divergence.empty()) outcome.DivergedAtMs = ms;
  }
  outcome.Finished = rig.AreFinished();
  if (std::getenv("TWIN_DEBUG")) {
    const BattleContext* own = rig.First->Data.Match.GetOwnContext();
    for (const BattleContext* b : rig.First->Data.Match.GetBattleContexts())
      std::printf("board host %d bot %d damage %d lives %d killed %d towers %zu synced %d\n", b->IsHost, b->IsBot, b->DamageDone, b->LifeCount, b->KilledMobs, b->SpawnedTowers.size(), b->SpawnedTowers.empty() ? -1 : (int)b->SpawnedTowers[0]->IsSynced);
    std::printf("battle time %d towers %zu mobs %zu lives %d status %d wave %d\n",
                rig.First->Data.Time.GetBattleTime(*own), own->SpawnedTowers.size(),
                own->SpawnedMobs.size(), own->LifeCount, (int)MatchOf(*rig.First).Status.Value(),
                MatchOf(*rig.First).CurrentWaveSegment);
  }
  if (outcome.Finished) (void)rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000);
  if (outcome.Divergence.empty()) outcome.Divergence = rig.Difference();
  return outcome;
}

/// Delay, jitter and clocks drawn from the seed: up to 300 ms, and a minute apart.
TwinOptions Drawn(std::uint64_t seed) {
  std::mt19937 random(static_cast<unsigned>(seed));
  const auto link = [&] {
    const int delay = std::uniform_int_distribution<int>(0, 300)(random);
    const int jitter = std::uniform_int_distribution<int>(0, 300 - delay)(random);
    return LinkOptions{delay, jitter};
  };
  TwinOptions options{.Seed = seed};
  options.First = link();
  options.Second = link();
  options.SecondClockOffsetMs = std::uniform_int_distribution<int>(-60'000, 60'000)(random);
  return options;
}

/// `TWIN_BATTLES` asks for more; ./check plays a few.
int BattleCount() {
  const char* count = std::getenv("TWIN_BATTLES");
  return count ? std::max(1, std::atoi(count)) : 4;
}

TEST(TwinBattles, TwoDevicesOnAnEvenLinkAgreeThroughAPvpBattle) {
  const TwinOutcome outcome = PlayBattle({}, BattleType::ClassicPvp);
  ASSERT_TRUE(outcome.Started);
  EXPECT_TRUE(outcome.Finished);
  EXPECT_EQ(outcome.Divergence, "") << "at " << outcome.DivergedAtMs << " ms";
}

TEST(TwinBattles, SeededBattlesOverADelayedLinkWithClocksApartAgree) {
  int agreed = 0;
  const int count = BattleCount();
  for (int i = 0; i < count; ++i) {
    const auto seed = static_cast<std::uint64_t>(i + 1);
    const BattleType type = i % 2 == 0 ? BattleType::ClassicPvp : BattleType::ClassicCoop;
    const TwinOptions options = Drawn(seed);
    const TwinOutcome outcome = PlayBattle(options, type);
    const bool isAgreed = outcome.Started && outcome.Finished && outcome.Divergence.empty();
    agreed += isAgreed;
    EXPECT_TRUE(isAgreed) << "seed " << seed << " " << EnumName(type) << " delays "
                          << options.First.DelayMs << "+" << options.First.JitterMs << "/"
                          << options.Second.DelayMs << "+" << options.Second.JitterMs
                          << " clock " << options.SecondClockOffsetMs << ": started "
                          << outcome.Started << " finished " << outcome.Finished << " "
                          << outcome.Divergence << " at " << outcome.DivergedAtMs;
  }
  RecordProperty("agreed", agreed);
  std::printf("[ twin ] %d of %d battles agreed\n", agreed, count);
}

}  // namespace
}  // namespace quarn
