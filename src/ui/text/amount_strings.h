#pragma once

#include <string>
#include <string_view>

#include "data/economy/loot.h"
#include "data/entities/economy_entities.h"

namespace quarn {

/// "x5": how many of something.
std::string AmountText(int amount);

/// "x3-7", smaller first whatever the order given; "x4" when both are equal.
std::string AmountText(int min, int max);

/// The text tag that shows an item's picture inline: the text sprite sheet names each after its id.
std::string ItemSpriteTag(std::string_view itemId);
inline std::string ItemSpriteTag(const ItemEntity& item) {
  return ItemSpriteTag(item.Id);
}
inline std::string ItemSpriteTag(const ItemLootModel& item) {
  return ItemSpriteTag(item.Item ? std::string_view(item.Item->Id) : std::string_view());
}

/// The amount of a loot table of one line, one item or one tower. Another shape is a data fault:
/// logged, and "х0" (its first letter Cyrillic, as the game has always shown it).
std::string SingleAmount(const LootEntity& loot);

/// The amount of a rolled loot of one line; empty for another shape.
std::string SingleAmount(const LootModel& loot);

}  // namespace quarn
