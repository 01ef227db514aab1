/*
 * Makes bots with a given deck and adds them to the table under fresh ids. The single-tower
 * overload fills a whole deck with copies and hands it to the other, which does the adding.
 */
#include "data/match/bot_model.h"

#include "data/towers/tower_cards.h"

namespace quarn {

const BotEntity& GenerateBot(Repository<BotEntity>& bots, GuidSource& guids,
                             std::vector<std::string> selectedTowers, std::vector<int> towerLevels,
                             BotActionWeights actionWeights) {
  BotEntity bot{.SelectedTowers = std::move(selectedTowers),
                .TowerLevels = std::move(towerLevels),
                .ActionWeights = std::move(actionWeights)};
  do {
    bot.Id = guids.New().ToString();
  } while (bots.Get(bot.Id));  // a reseeded source repeats itself
  // The loop ended at an id that the table lacks, so Add can't return null here.
  return *bots.Add(std::move(bot));
}

const BotEntity& GenerateBot(Repository<BotEntity>& bots, GuidSource& guids,
                             const std::string& selectedTower, int towerLevel,
                             BotActionWeights actionWeights) {
  return GenerateBot(bots, guids, std::vector(DeckSize, selectedTower),
                     std::vector(DeckSize, towerLevel), std::move(actionWeights));
}

}  // namespace quarn
