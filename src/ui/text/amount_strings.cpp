/*
 * Formats amounts and inline item pictures as short texts. Both SingleAmount overloads accept loot
 * with exactly one line, an item or a tower, and pass its amount to AmountText.
 */
#include "ui/text/amount_strings.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {

std::string AmountText(int amount) {
  return fmt::format("x{}", amount);
}

std::string AmountText(int min, int max) {
  if (min == max) return AmountText(min);
  return fmt::format("x{}-{}", std::min(min, max), std::max(min, max));
}

std::string ItemSpriteTag(std::string_view itemId) {
  return fmt::format("<sprite name={}>", itemId);
}

std::string SingleAmount(const LootEntity& loot) {
  if (loot.Items.size() == 1 && loot.Towers.empty())
    return AmountText(loot.Items[0].MinAmount, loot.Items[0].MaxAmount);
  if (loot.Items.empty() && loot.Towers.size() == 1)
    return AmountText(loot.Towers[0].MinAmount, loot.Towers[0].MaxAmount);
  Log::Error("Unable to get single amount string from non single loot entity");
  // The escape takes exactly four hex digits, so this is U+0445 followed by the digit 0.
  return "\u04450";
}

std::string SingleAmount(const LootModel& loot) {
  if (loot.Items.size() == 1 && loot.Towers.empty()) return AmountText(loot.Items[0].Amount);
  if (loot.Items.empty() && loot.Towers.size() == 1) return AmountText(loot.Towers[0].Amount);
  // No error is logged here, unlike in the overload for loot tables.
  return "";
}

}  // namespace quarn
