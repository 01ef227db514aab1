/*
 * Builds rewards from loot tables, battle results and purchases, and prices the cards in them.
 * Rolling a table draws from the shared random service even though the methods are const, so the
 * order of the draws decides what a given random state yields. RollTowers picks the lines that
 * hit, serves those that name a tower, then lets Spread share the others among the remaining
 * towers. Loot points at entities in the game data and must not outlive them.
 */
#include "data/economy/loot.h"

#include "core/util/numbers.h"

namespace quarn {
namespace {

// Keeps one line for each tower, so that repeated hits add up, saturating.
void AddCards(std::vector<TowerLootModel>& cards, const TowerEntity* tower, int amount) {
  if (TowerLootModel* line = FindBy(cards, &TowerLootModel::Tower, tower)) {
    line->Amount = SaturatingAdd(line->Amount, amount);
  } else {
    cards.push_back({tower, amount});
  }
}

}  // namespace

LootModel LootFactory::Create(const LootEntity& table, int amount) const {
  // Initializers run in order, so the towers' draws come before the items'.
  LootModel loot{.LootId = table.Id,
                 .Exp = table.Exp,
                 .Towers = RollTowers(table, amount),
                 .LootAnimationType = table.LootAnimationType,
                 .IconAddress = table.IconAddress};
  for (const ItemLootEntity& line : table.Items) {
    // Drawn before the lookup, so an unknown item still uses up its draw and later lines roll the
    // same.
    const int count = SaturatingMul(_random.Range(line.MinAmount, line.MaxAmount), amount);
    if (const ItemEntity* item = _gameData.Items.Get(line.ItemId))
      loot.Items.push_back({item, count});
  }
  return loot;
}

LootModel LootFactory::Create(int exp, int soft, int hard, int cards) const {
  const auto& rewards = _gameData.Settings.BattleSettings.BattleRewardsSettingsEntity;
  LootModel loot{
      .Exp = exp,
      .Items = {{&rewards.ItemSoft, soft}, {&rewards.ItemHard, hard}, {&rewards.ItemCard, cards}}};
  // Drops only zero amounts.
  std::erase_if(loot.Items, [](const ItemLootModel& line) { return line.Amount == 0; });
  return loot;
}

LootModel LootFactory::Create(int exp, const NullableList<PurchaseItem>& towers,
                              const NullableList<PurchaseItem>& items,
                              const NullableString& iconAddress,
                              LootAnimationType animationType) const {
  LootModel loot{.Exp = exp, .LootAnimationType = animationType, .IconAddress = iconAddress};
  // Amounts are taken as they stand, and a repeated id keeps its own line.
  for (const PurchaseItem& line : towers) {
    if (const auto* tower = _gameData.Towers.Get(line.Id))
      loot.Towers.push_back({tower, line.Amount});
  }
  for (const PurchaseItem& line : items) {
    if (const auto* item = _gameData.Items.Get(line.Id)) loot.Items.push_back({item, line.Amount});
  }
  return loot;
}

std::vector<TowerLootModel> LootFactory::RollTowers(const LootEntity& table, int amount) const {
  std::vector<const TowerLootEntity*> lines;
  for (const TowerLootEntity& line : table.Towers) {
    if (_random.NextFloat() <= line.Probability) lines.push_back(&line);
  }

  // The seed is drawn whether or not it is needed; most rolls are a kill's few coins.
  const int seed = _random.Range(IntMin, IntMax);
  if (lines.empty()) return {};
  Towers pool;
  for (const TowerEntity& tower : _gameData.Towers) pool.push_back(&tower);
  Shuffle(pool, seed);

  std::vector<TowerLootModel> cards;
  // Targets go first: each leaves the pool, so no spread line can hand out the same tower.
  for (const TowerLootEntity* line : lines) {
    if (!line->IsTarget) continue;
    const int count = RollCardCount(*line, amount);
    if (const TowerEntity* tower = _gameData.Towers.Get(line->TowerId)) {
      std::erase(pool, tower);
      AddCards(cards, tower, count);
    }
  }
  for (const TowerLootEntity* line : lines) {
    if (!line->IsTarget) Spread(*line, RollCardCount(*line, amount), pool, cards);
  }
  return cards;
}

int LootFactory::RollCardCount(const TowerLootEntity& line, int amount) const {
  // The sum saturates, so a MaxAmount of IntMax doesn't overflow.
  return SaturatingMul(_random.Range(line.MinAmount, SaturatingAdd(line.MaxAmount, 1)), amount);
}

/// Hands `total` out in random pieces to the pool's towers of the line's qualities, in turn.
void LootFactory::Spread(const TowerLootEntity& line, int total, const Towers& pool,
                         std::vector<TowerLootModel>& cards) const {
  // Filtering keeps the pool's shuffled order, so every line of the same qualities starts with the
  // same tower.
  Towers allowed = pool;
  std::erase_if(allowed, [&](const TowerEntity* tower) {
    return !Contains(line.AvailableQualities, tower->Quality);
  });
  if (allowed.empty()) return;

  // Say 10 cards, a MaxUnique of 3 and two allowed towers. Pieces of 4 and 5 leave 1 for the
  // third, which is the last and takes the rest. Its index 2 % 2 wraps to the first tower, and
  // AddCards merges it: 5 and 5. A total of zero or less hands out nothing.
  for (int pieces = 0, rest = total; rest > 0; ++pieces) {
    const bool isLast = line.IsSingle || pieces + 1 == line.MaxUnique;
    const int piece = isLast ? rest : _random.Range(1, SaturatingAdd(rest, 1));
    AddCards(cards, allowed[pieces % Count(allowed)], piece);
    rest -= piece;
  }
}

PriceGroup CreateBaseSoftPrice(const TowerSettingsEntity& settings, const LootModel& loot) {
  int sum = 0;
  for (const TowerLootModel& line : loot.Towers) {
    // A quality without a price counts as 0. Three cards at 5 and two at 20 come to 55; items and
    // experience add nothing.
    const int cardPrice = TryGet(settings.BaseSoftPrice, line.Tower->Quality);
    sum = SaturatingAdd(sum, SaturatingMul(cardPrice, line.Amount));
  }
  return CreatePrice(SoftMoneyId, sum);
}

}  // namespace quarn
