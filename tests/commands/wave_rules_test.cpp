#include "commands/waves/wave_rules.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "commands/match/join_commands.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::ElementsAre;

WaveSegmentMobEntity Row(int waveCount, int startSpawnOffset = 0) {
  return {.StartSpawnOffset = startSpawnOffset, .WaveCount = waveCount};
}

TEST(WaveRules, PastTheLastSegmentTheLastRepeatsAndCoopHasItsOwn) {
  WavesSettingsEntity waves;
  waves.WaveSegments = {{.Id = "pvp.0"}, {.Id = "pvp.1"}};
  waves.CoopWaveSegments = {{.Id = "coop.0"}, {.Id = "coop.1"}, {.Id = "coop.2"}};

  EXPECT_EQ(GetWaveSegment(waves, BattleType::ClassicCoop, 99)->Id, "coop.2");
  EXPECT_EQ(GetWaveSegment(waves, BattleType::ClassicPvp, 0)->Id, "pvp.0");
  EXPECT_EQ(GetWaveSegment(waves, BattleType::Tutorial, 5)->Id, "pvp.1");
  EXPECT_EQ(GetWaveSegment(waves, BattleType::ClassicPvp, -1), nullptr);
  waves.WaveSegments.clear();
  EXPECT_EQ(GetWaveSegment(waves, BattleType::ClassicPvp, 0), nullptr);
}

TEST(WaveRules, TheWaveCountsWholeEarlierSegmentsAndTheIntervalsPassedInThisOne) {
  WavesSettingsEntity waves;
  waves.WaveSegments = {
      {.Duration = 30, .WaveSegmentMobEntities = {Row(3), Row(2), Row(0)}},
      {.Duration = 60, .WaveSegmentMobEntities = {Row(6, 5), Row(0), Row(30, 30)}},
  };
  MatchContext match;
  match.BattleType = BattleType::ClassicPvp;
  match.CurrentWaveSegment = 1;
  BattleContext board;
  board.StartWaveSegmentTime = 10'000;

  // The rows' intervals are 60 s / 6 and 60 s / 30; a row without waves adds nothing. Shares are
  // cut toward zero and not clamped: ahead of a row's first wave its share is negative.
  EXPECT_EQ(GetCurrentWave(waves, match, board, 35'000), 5 + 20'000 / 10'000 - 5'000 / 2'000);
  EXPECT_EQ(GetCurrentWave(waves, match, board, 12'500), 5 + 0 - 27'500 / 2'000);
  EXPECT_EQ(GetCurrentWave(waves, match, board, 100'000), 5 + 8 + 30);
}

TEST(BotProfile, LiesNearThePlayersLevelAndAnEvenWinRate) {
  GameDataProvider gameData = ShippedGameData();
  GameSettingsEntity& settings = gameData.Settings.GameSettings;
  settings.BotWinrateDeviation = 10.7f;
  settings.BotLevelDeviation = 2;
  RandomService random(7);

  std::set<int> levels;
  std::set<int> rates;
  for (int draw = 0; draw < 400; ++draw) {
    const PlayerInfo bot = GetBotPlayerInfo(gameData, 5, random);
    levels.insert(bot.Level);
    rates.insert(static_cast<int>(std::lround(bot.WinRate * 100)));
    EXPECT_THAT(gameData.BotNicknames, testing::Contains(bot.Nickname));
    EXPECT_GE(bot.Exp, 0);
  }
  EXPECT_THAT(levels, ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(*rates.begin(), 40);
  EXPECT_EQ(*rates.rbegin(), 59);

  // Near the first level the draw may fall below it; a bot is still at level 1 at least.
  levels.clear();
  for (int draw = 0; draw < 100; ++draw) levels.insert(GetBotPlayerInfo(gameData, 1, random).Level);
  EXPECT_THAT(levels, ElementsAre(1, 2));

  // At the top of the numbers the spread stops there, with no overflow (the sanitizers watch).
  const PlayerInfo top = GetBotPlayerInfo(gameData, std::numeric_limits<int>::max(), random);
  EXPECT_GE(top.Level, std::numeric_limits<int>::max() - 2);
  EXPECT_GE(top.Exp, 0);
}

}  // namespace
}  // namespace quarn
