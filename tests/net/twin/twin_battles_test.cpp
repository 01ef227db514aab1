#include <cstdlib>

#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"
#include "rooms/server/room_server.h"

namespace quarn {
namespace {

constexpr int BattleLimitMs = 20 * 60 * 1000;

/// How one battle between two devices went.
struct TwinOutcome {
  bool Started = false;
  bool Finished = false;
  std::string Divergence;  // the first, at a moment when nothing was in flight
  int DivergedAtMs = -1;
  int WorstClockGapMs = 0;  // between the two devices' battle clocks
};

/// How far apart the devices' battle clocks stand, in ms.
int ClockGap(TwinRig& rig) {
  const BattleContext* first = rig.First->Data.Match.GetOwnContext();
  const BattleContext* second = rig.Second->Data.Match.GetBattleContext(first->PlayerId);
  if (!second || !MatchOf(*rig.First).Is(BattleStatus::InBattle) ||
      !MatchOf(*rig.Second).Is(BattleStatus::InBattle))
    return 0;
  return std::abs(rig.First->Data.Time.GetBattleTime(*first) -
                  rig.Second->Data.Time.GetBattleTime(*second));
}

/// What the link may put between the two clocks: the start's way from host to guest.
int AllowedGapMs(const TwinOptions& options) {
  return options.First.DelayMs + options.First.JitterMs + options.Second.DelayMs +
         options.Second.JitterMs + 2 * SeededClient::FrameMs;
}

TwinOutcome PlayBattle(const TwinOptions& options, BattleType type) {
  TwinRig rig(options);
  TwinOutcome outcome;
  rig.SearchBoth(type);
  outcome.Started = rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000);
  if (!outcome.Started) return outcome;

  for (int ms = 0; ms < BattleLimitMs && !rig.AreFinished(); ms += SeededClient::FrameMs) {
    rig.Step(SeededClient::FrameMs);
    outcome.WorstClockGapMs = std::max(outcome.WorstClockGapMs, ClockGap(rig));
    if (!outcome.Divergence.empty() || !rig.Room.IsQuiet()) continue;
    outcome.Divergence = rig.Difference();
    if (!outcome.Divergence.empty()) outcome.DivergedAtMs = ms;
  }
  outcome.Finished = rig.AreFinished();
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

/// `TWIN_FIRST_SEED` lets a long run be split between processes.
int FirstSeed() {
  const char* first = std::getenv("TWIN_FIRST_SEED");
  return first ? std::max(1, std::atoi(first)) : 1;
}

TEST(TwinBattles, TwoDevicesOnAnEvenLinkAgreeThroughAPvpBattle) {
  const TwinOutcome outcome = PlayBattle({}, BattleType::ClassicPvp);
  ASSERT_TRUE(outcome.Started);
  EXPECT_TRUE(outcome.Finished);
  EXPECT_EQ(outcome.Divergence, "") << "at " << outcome.DivergedAtMs << " ms";
  EXPECT_LE(outcome.WorstClockGapMs, AllowedGapMs({}));
}

TEST(TwinBattles, SeededBattlesOverADelayedLinkWithClocksApartAgree) {
  int agreed = 0;
  const int count = BattleCount();
  for (int i = 0; i < count; ++i) {
    const auto seed = static_cast<std::uint64_t>(FirstSeed()) + i;
    const BattleType type = seed % 2 == 1 ? BattleType::ClassicPvp : BattleType::ClassicCoop;
    const TwinOptions options = Drawn(seed);
    const TwinOutcome outcome = PlayBattle(options, type);
    const bool isAgreed = outcome.Started && outcome.Finished && outcome.Divergence.empty() &&
                          outcome.WorstClockGapMs <= AllowedGapMs(options);
    agreed += isAgreed;
    EXPECT_TRUE(isAgreed) << "seed " << seed << " " << EnumName(type) << " delays "
                          << options.First.DelayMs << "+" << options.First.JitterMs << "/"
                          << options.Second.DelayMs << "+" << options.Second.JitterMs << " clock "
                          << options.SecondClockOffsetMs << ": started " << outcome.Started
                          << " finished " << outcome.Finished << " " << outcome.Divergence << " at "
                          << outcome.DivergedAtMs << ", clocks " << outcome.WorstClockGapMs
                          << " ms apart";
  }
  RecordProperty("agreed", agreed);
  std::printf("[ twin ] %d of %d battles agreed\n", agreed, count);
}

TEST(TwinBattles, ATowerPlacedAsTheBattleEndsStandsOnNeitherDevice) {
  TwinRig rig({.Seed = 3, .First = {.DelayMs = 150}, .Second = {.DelayMs = 150}, .IsLive = false});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  rig.Step(3000);
  const Guid player = rig.First->Data.Profile.PlayerGuid;
  const BattleContext& board = *rig.First->Data.Match.GetBattleContext(player);
  const std::size_t towers = board.SpawnedTowers.size();

  rig.First->Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
  ASSERT_EQ(board.SpawnedTowers.size(), towers + 1);
  // The end comes before the placement in the room's order.
  for (SeededClient* client : {rig.First.get(), rig.Second.get()})
    client->Battle.Lifecycle.Finish.FinishBattle(player);
  ASSERT_TRUE(rig.AreFinished());

  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));
  EXPECT_EQ(board.SpawnedTowers.size(), towers);
  EXPECT_EQ(rig.Difference(), "");
}

/// The device raises a power-up and, before the room answers, predicts a tower, with coins for one
/// of the two. The room's order pays the power-up first on both devices, and then leaves nothing
/// for the tower, which stands on neither, paid or given.
TEST(TwinBattles, APowerUpRaisedJustBeforeATowerIsPaidFirstOnBothDevices) {
  TwinRig rig({.Seed = 3, .First = {.DelayMs = 150}, .Second = {.DelayMs = 150}, .IsLive = false});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));

  // No tower stands, so no kill pays anything in between.
  const Guid player = rig.First->Data.Profile.PlayerGuid;
  BattleContext& board = *rig.First->Data.Match.GetBattleContext(player);
  ASSERT_TRUE(board.SpawnedTowers.empty());
  const BattleSettingsEntity& settings = rig.First->GameData.Settings.BattleSettings;
  const std::string& coin = settings.BaseBattleCurrency.Id;
  const int price = settings.TowerUpgradesPrice.at(0);
  const int coins = std::max(price, board.NextTowerSpawnCost);
  ASSERT_LT(coins, price + board.NextTowerSpawnCost);
  for (SeededClient* client : {rig.First.get(), rig.Second.get()})
    client->Data.Match.GetBattleContext(player)->Wallet.at(coin).Amount = coins;
  const int cost = board.NextTowerSpawnCost;

  const TowerEntity& kind = *board.SelectedTowerSet.Towers.front();
  ASSERT_TRUE(rig.First->Battle.PowerUps.TryPowerUpTower(kind, player));
  rig.First->Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
  ASSERT_EQ(board.SpawnedTowers.size(), 1U);  // predicted, and paid for the while

  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 5000));
  EXPECT_EQ(rig.Difference(), "");
  EXPECT_TRUE(board.SpawnedTowers.empty());
  EXPECT_EQ(board.PowerUpLevels.at(kind.Id), 1);
  EXPECT_EQ(board.Wallet.at(coin).Amount, coins - price);
  EXPECT_EQ(board.NextTowerSpawnCost, cost);
}

/// Battles that once ended apart: a device paid for a tower before its own earlier power-up, which
/// the room ran first.
TEST(TwinBattles, CoopBattlesWhosePowerUpsRaceTheirTowersAgree) {
  for (const std::uint64_t seed : {6, 48}) {
    const TwinOptions options = Drawn(seed);
    const TwinOutcome outcome = PlayBattle(options, BattleType::ClassicCoop);
    EXPECT_TRUE(outcome.Finished) << "seed " << seed;
    EXPECT_EQ(outcome.Divergence, "") << "seed " << seed << " at " << outcome.DivergedAtMs << " ms";
  }
}

/// The busiest stretch of a battle each way, per device: late, when both boards are full.
TEST(TwinBattles, ALateBattleStaysFarUnderTheRoomsFloodGuard) {
  TwinRig rig({.Seed = 2, .First = {.DelayMs = 80}, .Second = {.DelayMs = 80}});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));

  constexpr int WindowMs = 10'000;
  TwinRoomService::Link::Traffic busiest, last = rig.FirstLink.Counted;
  int windows = 0;
  while (!rig.AreFinished() && windows < BattleLimitMs / WindowMs) {
    rig.Step(WindowMs);
    ++windows;
    const TwinRoomService::Link::Traffic now = rig.FirstLink.Counted;
    busiest.UpRecords = std::max(busiest.UpRecords, now.UpRecords - last.UpRecords);
    busiest.UpBytes = std::max(busiest.UpBytes, now.UpBytes - last.UpBytes);
    busiest.DownRecords = std::max(busiest.DownRecords, now.DownRecords - last.DownRecords);
    busiest.DownBytes = std::max(busiest.DownBytes, now.DownBytes - last.DownBytes);
    last = now;
  }
  ASSERT_TRUE(rig.AreFinished());
  const auto perSecond = [](std::int64_t count) { return count * 1000 / WindowMs; };
  std::printf(
      "[ twin ] busiest %d s of %d: up %lld records/s %lld B/s, down %lld records/s %lld B/s\n",
      WindowMs / 1000, windows * WindowMs / 1000,
      static_cast<long long>(perSecond(busiest.UpRecords)),
      static_cast<long long>(perSecond(busiest.UpBytes)),
      static_cast<long long>(perSecond(busiest.DownRecords)),
      static_cast<long long>(perSecond(busiest.DownBytes)));
  // The server drops a client past its guard; a battle must leave room for a slow second.
  const RoomServerOptions guard;
  EXPECT_GT(busiest.UpRecords, 0);
  EXPECT_LT(static_cast<double>(perSecond(busiest.UpRecords)), guard.MessagesPerSecond / 4);
  EXPECT_LT(static_cast<double>(perSecond(busiest.UpBytes)), guard.BytesPerSecond / 4);
}

}  // namespace
}  // namespace quarn
