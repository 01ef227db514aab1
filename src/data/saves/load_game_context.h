#pragma once

#include "core/log/dev_settings.h"
#include "data/economy/shop.h"
#include "data/game_data/game_data_provider.h"
#include "data/player/game_context.h"
#include "data/saves/save_records.h"

namespace quarn {

/// What the loader needs besides the save.
struct SaveLoadParts {
  const GameDataProvider& GameData;
  const ShopFactory& Shop;  // rolls the offers of sections that aren't savable
  const DevSettings& Dev;
  Guid NewPlayerGuid;  // taken only when the developer switch asks for a new identity
};

/// The player of a save, in a state that the rules can play with, whatever the save holds.
///
/// What names nothing in the game data any more is left out and logged (cards, wallet entries,
/// loot lines, quests, battle-pass steps, sections); decks keep only owned towers, once each, and
/// are filled up from the collection; there are always five of them, and the selected one exists.
GameContext LoadGameContext(const GameContextSave& save, const SaveLoadParts& parts);

LootModel LoadLoot(const LootSave& save, const GameDataProvider& gameData);

}  // namespace quarn
