#pragma once

#include "core/device/resources.h"
#include "data/game_data/checks/place.h"
#include "data/game_data/game_data_provider.h"

// What the rules take for granted about the content. Each throws `GameDataError` at its first
// fault.

namespace quarn {

/// Every area below, but for the texts.
void CheckGameData(const GameDataProvider& data);

/// Both languages hold every text that code asks for, and every entity's name.
void CheckTexts(const GameDataProvider& data, const IResources& resources);

void CheckTowers(const GameDataProvider& data);
void CheckMaps(const GameDataProvider& data);
void CheckMobs(const GameDataProvider& data);
void CheckEconomy(const GameDataProvider& data);
void CheckPlayers(const GameDataProvider& data);

// Records that several areas hold.
void CheckLoot(const GameDataProvider& data, const LootEntity& loot, const Place& place);
void CheckPriceGroup(const GameDataProvider& data, const PriceGroup& group, const Place& place);

}  // namespace quarn
