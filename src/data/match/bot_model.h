#pragma once

#include <string>
#include <vector>

#include "core/random/guid.h"
#include "data/entities/bot_entity.h"
#include "data/game_data/repository.h"

namespace quarn {

/// What a board's bot means to do next.
struct BotModel {
  const BotEntity* Entity = nullptr;
  BattleAction NextAction{};
  int NextActionTime = 0;  // battle ms

  QUARN_FIELDS(Entity, NextAction, NextActionTime)
};

using BotActionWeights = OrderedMap<BattleAction, int>;

/// Adds a bot with the given deck to the table, under a new id. For balancing experiments.
const BotEntity& GenerateBot(Repository<BotEntity>& bots, GuidSource& guids,
                             std::vector<std::string> selectedTowers, std::vector<int> towerLevels,
                             BotActionWeights actionWeights);

/// The same, with one tower in every slot.
const BotEntity& GenerateBot(Repository<BotEntity>& bots, GuidSource& guids,
                             const std::string& selectedTower, int towerLevel,
                             BotActionWeights actionWeights);

}  // namespace quarn
