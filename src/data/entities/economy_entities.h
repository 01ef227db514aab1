#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/fields.h"
#include "core/records/nullable.h"
#include "core/util/collections.h"
#include "data/entities/tower_quality.h"

namespace quarn {

inline constexpr std::string_view SoftMoneyId = "item.soft";
inline constexpr std::string_view HardMoneyId = "item.hard";

/// A currency, or any other countable good.
struct ItemEntity {
  std::string Id;
  bool IsBattleCurrency = false;  // lives in a battle's wallet, never in the account's
  std::string IconAddress;

  QUARN_FIELDS(Id, IsBattleCurrency, IconAddress)
};

struct Price {
  std::string ItemId;
  int Amount = 0;

  QUARN_FIELDS(ItemId, Amount)
};

enum class PriceType {
  InGameItems,         // paid from the wallet
  InAppPurchase,       // paid in the store or by an advert, as `PurchaseId` says
  BaseTowerSoftPrice,  // worked out from the cards on offer
};

/// Prices that are paid together; a group without any is free.
struct PriceGroup {
  PriceType Type{};
  NullableString PurchaseId;
  Nullable<std::vector<Price>> Prices;

  QUARN_FIELDS(Type, PurchaseId, Prices)
};

enum class LootAnimationType {
  None,    // not shown
  Single,  // the cards, one by one
  Full,    // a chest first, and a grid of everything last
};

/// A loot table's line of cards.
struct TowerLootEntity {
  bool IsTarget = false;  // gives `TowerId`, rather than towers of `AvailableQualities`
  bool IsSingle = false;  // the whole amount goes to one tower
  std::string TowerId;
  std::vector<TowerQuality> AvailableQualities;
  int MinAmount = 0;
  int MaxAmount = 0;  // inclusive
  float Probability = 0;
  int MaxUnique = 0;  // most towers to spread over; 0 or less for no limit

  QUARN_FIELDS(IsTarget, IsSingle, TowerId, AvailableQualities, MinAmount, MaxAmount, Probability,
               MaxUnique)
};

/// A loot table's line of one item.
struct ItemLootEntity {
  std::string ItemId;
  int MinAmount = 0;
  int MaxAmount = 0;  // exclusive, unless equal to the minimum

  QUARN_FIELDS(ItemId, MinAmount, MaxAmount)
};

/// A reward as ranges, from which a `LootModel` is rolled.
struct LootEntity {
  int Exp = 0;
  std::vector<TowerLootEntity> Towers;
  std::vector<ItemLootEntity> Items;
  std::string Id;
  quarn::LootAnimationType LootAnimationType{};
  NullableString IconAddress;

  QUARN_FIELDS(Exp, Towers, Items, Id, LootAnimationType, IconAddress)
};

enum class PurchaseType { None, Consumable, RewardedVideo };

/// Something paid for outside the game: in the store, or by watching an advert.
struct PurchaseEntity {
  std::string Id;
  PurchaseType Type{};
  std::string StoreProductId;
  std::string GooglePlayId;
  std::string AppStoreId;
  float AnalyticsCadPrice = 0;
  std::optional<LootEntity> Reward;

  QUARN_FIELDS(Id, Type, StoreProductId, GooglePlayId, AppStoreId, AnalyticsCadPrice, Reward)
};

/// One offer of the shop.
struct ShopItemEntity {
  std::string Id;
  LootEntity Loot;
  quarn::PriceGroup PriceGroup;
  bool AutoBuy = false;  // a tap buys it without a preview
  bool MultiBuy = false;
  bool IsTargetTower = false;
  bool ResetLootOnBuy = false;

  QUARN_FIELDS(Id, Loot, PriceGroup, AutoBuy, MultiBuy, IsTargetTower, ResetLootOnBuy)
};

struct ShopSectionEntity {
  std::string Id;
  std::string TitleAddress;
  std::string SectionAddress;
  std::string ItemAddress;
  std::vector<ShopItemEntity> ShopItems;
  bool Savable = false;  // its rolled offers are saved, rather than rolled anew at each start

  QUARN_FIELDS(Id, TitleAddress, SectionAddress, ItemAddress, ShopItems, Savable)
};

/// One slot of the main shop.
struct ShopSectionScheduleEntity {
  std::string Id;
  ShopSectionEntity DefaultSection;
  OrderedMap<int, ShopSectionEntity> CustomDaySection;  // read by no rule
  int ExpireSecondsOffset = 0;                          // 0 or less: never expires

  QUARN_FIELDS(Id, DefaultSection, CustomDaySection, ExpireSecondsOffset)
};

}  // namespace quarn
