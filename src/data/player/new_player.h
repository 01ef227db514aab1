#pragma once

#include <cstdint>
#include <vector>

#include "core/log/dev_settings.h"
#include "data/game_data/game_data_provider.h"
#include "data/player/game_context.h"

namespace quarn {

inline constexpr int DeckCount = 5;

/// The cards that every player starts with, in the settings' order.
std::vector<TowerModel> GetInitialTowers(const GameDataProvider& gameData);

GameContext CreateNewPlayer(const GameDataProvider& gameData, const DevSettings& dev,
                            const Guid& playerGuid, std::int64_t installTime);

/// Tops the wallet up as the developer switch `AdditionalHardMoney` asks.
void ApplyAdditionalHardMoney(Wallet& wallet, const DevSettings& dev);

}  // namespace quarn
