/*
 * Picks the bot that a player meets and draws its towers and their levels. `GetNextBot` filters
 * the bots by the player's record and falls back to the default ones. `GetBotTowers` then fills a
 * deck, pairs each slot with a shuffled base level and a shuffled offset, and keeps the sum within
 * the level range.
 */
#include "battle/bots/bot_selection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/log.h"

namespace quarn {
namespace {

bool Suits(const BotEntity& bot, float winRate, int totalBattles) {
  const auto battles = static_cast<float>(totalBattles);
  // A default bot never suits, so it is met only when no other does. Both ends of each range are
  // included, and a bound counts only when its flag is set.
  return !bot.IsDefault &&
         (!bot.WithWinRateRange || (winRate >= bot.MinWinRate && winRate <= bot.MaxWinRate)) &&
         (!bot.WithMinTotalBattles || battles >= bot.MinTotalBattles) &&
         (!bot.WithMaxTotalBattles || battles <= bot.MaxTotalBattles);
}

std::vector<std::string> DrawDeck(const Repository<TowerEntity>& towers, const BotEntity& bot,
                                  RandomService& random) {
  std::vector<std::string> others;
  for (const TowerEntity& tower : towers) {
    if (tower.BotAvailable && !Contains(bot.SelectedTowers, tower.Id) &&
        !Contains(bot.ExcludeTowerQualities, tower.Quality))
      others.push_back(tower.Id);
  }
  Shuffle(others, random.NextInt());

  // The bot's own towers go first, so the cut to `DeckSize` drops drawn ones before them. They
  // skip the availability and quality tests above.
  std::vector<std::string> deck = bot.SelectedTowers;
  deck.insert(deck.end(), others.begin(), others.end());
  // Only ever shortens: with too few towers the deck stays short rather than gaining empty ids.
  deck.resize(std::min(Count(deck), DeckSize));
  return deck;
}

std::vector<int> DrawBaseLevels(const TowerLevelMap* playerLevels, RandomService& random) {
  std::vector<int> levels;
  if (playerLevels) {
    for (const auto& [towerId, level] : *playerLevels) levels.push_back(level);
    Shuffle(levels, random.NextInt());
  }
  // Cut after the shuffle, so a player with many towers lends a random handful of levels; missing
  // ones count as 1.
  levels.resize(DeckSize, 1);
  return levels;
}

}  // namespace

const BotEntity* GetNextBot(const Repository<BotEntity>& bots, const OnlineContext& player,
                            RandomService& random) {
  const float winRate = player.Public.WinRate;
  const int total = SaturatingAdd(player.Private.BattlesVsBots, player.Private.BattlesVsPlayers);

  std::vector<const BotEntity*> suiting;
  std::vector<const BotEntity*> defaults;
  for (const BotEntity& bot : bots) {
    if (Suits(bot, winRate, total)) suiting.push_back(&bot);
    if (bot.IsDefault) defaults.push_back(&bot);
  }
  if (const auto* bot = random.Pick(suiting.empty() ? defaults : suiting)) return *bot;

  Log::Error("[NextBotService] Unable to get bot. Winrate: {}; TotalBattles: {}", winRate, total);
  return nullptr;
}

TowerLevelMap GetBotTowers(const GameDataProvider& gameData, const BotEntity& bot,
                           const TowerLevelMap* playerLevels, RandomService& random) {
  const std::vector<std::string> deck = DrawDeck(gameData.Towers, bot, random);
  const std::vector<int> baseLevels = DrawBaseLevels(playerLevels, random);
  std::vector<int> offsets = bot.TowerLevels;
  // Missing offsets become 0, and a longer list isn't cut, so the shuffle also decides which
  // offsets are used.
  offsets.resize(std::max(Count(offsets), DeckSize));
  Shuffle(offsets, random.NextInt());

  const int maxLevel = Count(gameData.Settings.TowerSettings.ExpMap) + 1;
  TowerLevelMap levels;
  for (int slot = 0; slot < Count(deck); ++slot) {
    // With 9 entries in `ExpMap` the top level is 10: base 9 and offset 3 give 10, base 1 and
    // offset -2 give 1.
    const int level = std::clamp(SaturatingAdd(baseLevels[slot], offsets[slot]), 1, maxLevel);
    // An override replaces the level as it is, outside the clamp.
    levels.emplace(deck[slot], TryGet(bot.TowerLevelsOverride, deck[slot], level));
  }
  return levels;
}

}  // namespace quarn
