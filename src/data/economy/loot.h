#pragma once

#include <string>
#include <vector>

#include "core/random/random_service.h"
#include "data/economy/wallet.h"
#include "data/game_data/game_data_provider.h"

namespace quarn {

struct TowerLootModel {
  const TowerEntity* Tower = nullptr;
  int Amount = 0;
};

struct ItemLootModel {
  const ItemEntity* Item = nullptr;
  int Amount = 0;
};

/// A concrete reward. No line is without its entity.
struct LootModel {
  std::string LootId;  // of the table that it was rolled from, if any
  int Exp = 0;
  std::vector<TowerLootModel> Towers;
  std::vector<ItemLootModel> Items;
  quarn::LootAnimationType LootAnimationType{};
  NullableString IconAddress;
};

/// Makes loot. A line that names nothing in the game data is left out.
class LootFactory {
 public:
  LootFactory(const GameDataProvider& gameData, RandomService& random)
      : _gameData(gameData), _random(random) {}

  /// Rolls the table once, with every count but the experience multiplied by `amount`.
  LootModel Create(const LootEntity& table, int amount = 1) const;

  /// A battle's reward.
  LootModel Create(int exp, int soft, int hard, int cards) const;

  /// A purchase's contents.
  LootModel Create(int exp, const NullableList<PurchaseItem>& towers,
                   const NullableList<PurchaseItem>& items, const NullableString& iconAddress,
                   LootAnimationType animationType) const;

 private:
  using Towers = std::vector<const TowerEntity*>;

  std::vector<TowerLootModel> RollTowers(const LootEntity& table, int amount) const;
  int RollCardCount(const TowerLootEntity& line, int amount) const;
  void Spread(const TowerLootEntity& line, int total, const Towers& pool,
              std::vector<TowerLootModel>& cards) const;

  const GameDataProvider& _gameData;
  RandomService& _random;
};

/// The soft money that the loot's cards are worth.
PriceGroup CreateBaseSoftPrice(const TowerSettingsEntity& settings, const LootModel& loot);

}  // namespace quarn
