#pragma once

#include "data/player/game_context.h"
#include "data/saves/save_records.h"

namespace quarn {

/// The record tree that the save file holds. Entities become their ids; every collection keeps its
/// order.
GameContextSave CreateGameSave(const GameContext& game);

LootSave CreateLootSave(const LootModel& loot);

}  // namespace quarn
