#pragma once

#include "commands/road/command_data_base.h"
#include "data/economy/wallet.h"

namespace quarn {

/// Loot that was rolled beforehand being bought.
struct PurchaseCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  int Exp = 0;
  NullableList<PurchaseItem> Towers;
  NullableList<PurchaseItem> Items;
  NullableList<PurchaseItem> PriceGroup;  // null: free
  NullableString IconAddress;
  quarn::LootAnimationType LootAnimationType{};

  QUARN_FIELDS(Exp, Towers, Items, PriceGroup, IconAddress, LootAnimationType)
};

/// Rolls of a loot table being bought.
struct PurchaseLootboxCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  NullableString LootId;
  int Count = 0;
  NullableList<PurchaseItem> PriceGroup;  // of one box

  QUARN_FIELDS(LootId, Count, PriceGroup)
};

/// An offer having been bought.
struct IncrementShopItemBuyCounterCommandData : RpcCommandDataBase {
  NullableString ShopItemId;

  QUARN_FIELDS(ShopItemId)
};

/// The shop's expired sections being filled anew.
struct RefreshMainShopCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// A request to the server to refill a section before its time.
struct ForceRefreshMainShopSectionCommandData : RpcCommandDataBase {
  NullableString SectionId;

  QUARN_FIELDS(SectionId)
};

/// The next refill of co-op tickets being set.
struct CoopTicketResetTimeCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  std::int64_t ResetTime = 0;  // server ms, or -1 for none

  QUARN_FIELDS(ResetTime)
};

}  // namespace quarn
