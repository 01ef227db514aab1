#pragma once

#include "core/random/random_service.h"
#include "data/game_data/game_data_provider.h"
#include "data/player/game_context.h"
#include "data/towers/tower_cards.h"

// Which bot a player meets, and with what. The outcome travels in the join record, so the draws
// needn't agree between devices.

namespace quarn {

/// One that suits the player's win rate and battles, or else a default one. Null, with an error
/// line, when there is neither.
const BotEntity* GetNextBot(const Repository<BotEntity>& bots, const OnlineContext& player,
                            RandomService& random);

/// The bot's deck, in order, with levels near the player's; near 1 when none are given.
TowerLevelMap GetBotTowers(const GameDataProvider& gameData, const BotEntity& bot,
                           const TowerLevelMap* playerLevels, RandomService& random);

}  // namespace quarn
