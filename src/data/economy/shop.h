#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/economy/loot.h"

namespace quarn {

/// An offer, with its loot rolled.
struct ShopItemModel {
  std::string Id;
  bool AutoBuy = false;
  bool MultiBuy = false;
  int BuyAmount = 0;  // how often it was bought
  bool IsTargetTower = false;
  LootModel Loot;
  quarn::PriceGroup PriceGroup;
  bool ResetLootOnBuy = false;
};

/// A section of the main shop as it stands now.
struct ShopSectionModel {
  static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

  std::string Id;
  std::string ScheduleSectionId;
  std::string TitleAddress;
  std::string SectionAddress;
  std::string ItemAddress;
  std::vector<ShopItemModel> ShopItems;
  bool HasExpireTime = false;
  std::int64_t ExpireTime = Never;  // server ms
  bool Savable = false;
};

/// Rolls the shop's offers.
class ShopFactory {
 public:
  ShopFactory(const TowerSettingsEntity& towerSettings, const LootFactory& loot)
      : _towerSettings(towerSettings), _loot(loot) {}

  ShopItemModel Create(const ShopItemEntity& offer) const;

  /// A section that belongs to no schedule and never expires.
  ShopSectionModel Create(const ShopSectionEntity& section) const;

  ShopSectionModel Create(const ShopSectionScheduleEntity& schedule, std::int64_t now) const;

  /// Fills a section anew; it keeps its `ScheduleSectionId` and `Savable`.
  void Populate(ShopSectionModel& section, const ShopSectionScheduleEntity& schedule,
                std::int64_t now) const;

 private:
  const TowerSettingsEntity& _towerSettings;
  const LootFactory& _loot;
};

}  // namespace quarn
