/*
 * Answers what a card's level means: what the next one costs in copies and money, whether it can
 * be had, and how the level is shown. The answers come from settings tables picked by the card's
 * quality, and nothing here changes a card. `CanLevelUp` joins the parts: not at the top, enough
 * copies, a known price, enough money.
 */
#include "commands/cards/card_levels.h"

#include <algorithm>

#include "commands/economy/wallet_rpc_system.h"
#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

using ExpTable = OrderedMap<int, int>;

// A quality without a table gets the shared empty one, which is static so that the returned
// reference stays valid.
const ExpTable& GetExpMap(const TowerSettingsEntity& settings, const TowerEntity& tower) {
  static const ExpTable none;
  const ExpTable* table = Find(settings.ExpMap, tower.Quality);
  return table ? *table : none;
}

// The top is the first level above all rows: with rows 1, 2 and 3, level 3 can still be left and
// level 4 is the top. An empty table makes every level the top.
bool IsMaxLevel(const ExpTable& table, int level) {
  return std::ranges::all_of(table, [&](const auto& row) { return row.first < level; });
}

}  // namespace

bool IsMaxLevel(const TowerSettingsEntity& settings, const TowerModel& card) {
  return IsMaxLevel(GetExpMap(settings, *card.Entity), card.Level);
}

int GetExpForNextLevel(const TowerSettingsEntity& settings, const TowerModel& card) {
  if (const int* exp = Find(GetExpMap(settings, *card.Entity), card.Level)) return *exp;
  if (!IsMaxLevel(settings, card)) {
    Log::Error("Unable to get Exp for next level for tower {} with level {}", card.Entity->Id,
               card.Level);
  }
  return IntMax;
}

int GetExpForNextLevel(const TowerSettingsEntity& settings, const TowerEntity& tower, int level) {
  const ExpTable& table = GetExpMap(settings, tower);
  // Must come before the fallback below: it returns for an empty table, and `std::ranges::max`
  // needs at least one row.
  if (IsMaxLevel(table, level)) return IntMax;
  if (const int* exp = Find(table, level)) return *exp;

  Log::Error(
      "Unable to get Exp for next level for tower with level {} and quality {}. Return max value.",
      level, EnumName(tower.Quality));
  return std::ranges::max(table, {}, &ExpTable::value_type::second).second;
}

bool IsLevelUpAvailable(const TowerSettingsEntity& settings, const TowerModel& card) {
  // At the top the required experience is `IntMax`, which a saturated `Exp` could equal, so the
  // top is ruled out first.
  return !IsMaxLevel(settings, card) && card.Exp >= GetExpForNextLevel(settings, card);
}

int GetAvailableTotalExp(const TowerSettingsEntity& settings, const TowerModel& card) {
  // Summed in 64 bits, so large rows can't overflow. With rows of 2, 4 and 10 and a `TotalExp` of
  // 5, the result is 16 - 5 = 11.
  std::int64_t total = 0;
  for (const auto& [level, exp] : GetExpMap(settings, *card.Entity)) total += exp;
  return Saturate(total - card.TotalExp);
}

int GetLevelWithoutMinOffset(const TowerSettingsEntity& settings, const TowerModel* card) {
  return card ? GetLevelWithoutMinOffset(settings, *card->Entity, card->Level) : 1;
}

int GetLevelWithoutMinOffset(const TowerSettingsEntity& settings, const TowerEntity& tower,
                             int level) {
  // With a lowest level of 3, level 3 shows as 1 and level 5 as 3.
  return Saturate(std::int64_t{level} - GetMinLevel(settings, tower.Quality) + 1);
}

const PriceGroup* GetLevelUpPrice(const TowerSettingsEntity& settings, const TowerModel& card) {
  const bool isLegendary = card.Entity->Quality == TowerQuality::Legendary;
  const PriceGroup* price =
      Find(isLegendary ? settings.LegendaryLevelUpPrices : settings.LevelUpPrices, card.Level);
  if (!price) Log::Error("Unable to get level up tower price for tower with level {}", card.Level);
  return price;
}

bool CanLevelUp(const TowerSettingsEntity& settings, const WalletProvider& wallets,
                const Guid& playerId, const TowerModel* card) {
  if (!card || !IsLevelUpAvailable(settings, *card)) return false;
  const PriceGroup* price = GetLevelUpPrice(settings, *card);
  return price && CanPay(wallets, playerId, *price);
}

}  // namespace quarn
