/*
 * Checks the two steps that give a player a bot opponent: choosing the bot by the player's record,
 * then turning that bot into a deck of towers with levels. The choice runs on small repositories
 * built in the test, the deck on the shipped game data. The random service gets a fixed seed, and
 * where the draw decides which towers come, the test asks for bounds and counts instead of names.
 */
#include "battle/bots/bot_selection.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

OnlineContext Player(float winRate, int battles) {
  OnlineContext player;
  player.Public.WinRate = winRate;
  player.Private.BattlesVsBots = battles;
  return player;
}

TEST(NextBot, TakesABotWhoseInclusiveBoundsFitTheDefaultOtherwiseAndNullWithoutEither) {
  Repository<BotEntity> bots;
  bots.Add({.Id = "bot.fits",
            .WithWinRateRange = true,
            .MinWinRate = 0.5f,
            .MaxWinRate = 0.6f,
            .WithMinTotalBattles = true,
            .MinTotalBattles = 3,
            .WithMaxTotalBattles = true,
            .MaxTotalBattles = 10});
  bots.Add({.Id = "bot.default", .IsDefault = true});
  RandomService random(1);

  // Both lower bounds are met exactly here, and both upper bounds in the next call.
  EXPECT_EQ(GetNextBot(bots, Player(0.5f, 3), random)->Id, "bot.fits");
  EXPECT_EQ(GetNextBot(bots, Player(0.6f, 10), random)->Id, "bot.fits");
  // One missed bound is enough to lose the bot: 0.61 is over the win rate while 5 battles fit,
  // then 11 battles are too many while 0.55 fits.
  EXPECT_EQ(GetNextBot(bots, Player(0.61f, 5), random)->Id, "bot.default");
  EXPECT_EQ(GetNextBot(bots, Player(0.55f, 11), random)->Id, "bot.default");

  Repository<BotEntity> noDefault;
  noDefault.Add(
      {.Id = "bot.fits", .WithWinRateRange = true, .MinWinRate = 0.5f, .MaxWinRate = 0.6f});
  LogCapture log;
  EXPECT_EQ(GetNextBot(noDefault, Player(0.7f, 3), random), nullptr);
  EXPECT_THAT(log.Errors,
              ElementsAre("[NextBotService] Unable to get bot. Winrate: 0.7; TotalBattles: 3"));
}

TEST(BotTowers, AFullSelectionIsTheDeckAndOverridesStandAsTheyAre) {
  const GameDataProvider& data = ShippedGameData();
  const BotEntity bot{
      .Id = "bot.test",
      .SelectedTowers = {"tower.fire", "tower.ice", "tower.wind", "tower.arrow", "tower.iron"},
      .TowerLevels = {2, 2, 2, 2, 2},
      .TowerLevelsOverride = {{"tower.ice", 99}}};
  RandomService random(7);
  const TowerLevelMap levels = GetBotTowers(data, bot, nullptr, random);

  std::vector<std::string> ids;
  std::vector<int> values;
  // The ids are compared in the map's own order, so it has to keep the order of selection. These
  // ids aren't alphabetical, and a sorted map would fail.
  for (const auto& [id, level] : levels) {
    ids.push_back(id);
    values.push_back(level);
  }
  EXPECT_THAT(ids, ElementsAreArray(bot.SelectedTowers));
  // The bot's 2 is added to the base, while the override of 99 replaces the sum.
  EXPECT_THAT(values, ElementsAre(3, 99, 3, 3, 3));  // a base of 1 without the player's levels
}

TEST(BotTowers, FillsTheDeckWithBotTowersOfAllowedQualitiesAndClampsTheLevels) {
  const GameDataProvider& data = ShippedGameData();
  // One named tower leaves four places to fill. A level of 1 moved by 50 or -50 would be 51 or
  // -49, so both ends of the clamp are reached.
  const BotEntity bot{.Id = "bot.test",
                      .SelectedTowers = {"tower.glitch"},
                      .TowerLevels = {50, -50},
                      .ExcludeTowerQualities = {TowerQuality::Legendary, TowerQuality::Epic}};
  const TowerLevelMap player = {{"tower.arrow", 1}, {"tower.fire", 1}};
  RandomService random(3);
  const TowerLevelMap levels = GetBotTowers(data, bot, &player, random);

  ASSERT_THAT(levels, SizeIs(5));
  EXPECT_EQ(levels.begin()->first, "tower.glitch");  // chosen, so never excluded
  const int highest = Count(data.Settings.TowerSettings.ExpMap) + 1;
  int clampedHigh = 0;
  int clampedLow = 0;
  for (const auto& [id, level] : levels) {
    // The quality and availability rules bind only the towers drawn to fill the deck.
    if (id == "tower.glitch") continue;
    const TowerEntity& tower = *data.Towers.Get(id);
    EXPECT_TRUE(tower.BotAvailable) << id;
    EXPECT_TRUE(tower.Quality == TowerQuality::Common || tower.Quality == TowerQuality::Rare) << id;
  }
  for (const auto& [id, level] : levels) {
    EXPECT_GE(level, 1);
    EXPECT_LE(level, highest);
    clampedHigh += level == highest;
    clampedLow += level == 1;
  }
  EXPECT_EQ(clampedHigh, 1);
  EXPECT_EQ(clampedLow, 4);
}

}  // namespace
}  // namespace quarn
