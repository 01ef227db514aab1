#pragma once

#include "commands/road/command_data_base.h"
#include "data/economy/wallet.h"

namespace quarn {

/// An amount of an item. It has a wire key, but only the records below have commands.
struct GiveItemCommandData : RpcCommandDataBase {
  NullableString ItemId;
  int Amount = 0;

  QUARN_FIELDS(ItemId, Amount)
};

/// Battle currency for `PlayerId`.
struct GiveBattleItemCommandData : GiveItemCommandData {};

/// An item for the local player's account.
struct GiveInGameItemCommandData : GiveItemCommandData {};

/// Battle currency that one of `PlayerId`'s towers produced.
struct TowerGiveBattleItemCommandData : GiveBattleItemCommandData {
  quarn::Guid TowerGuid;

  QUARN_FIELDS(TowerGuid, ItemId, Amount)
};

/// A payment for nothing that a command hands over.
struct PayCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  NullableList<PurchaseItem> PriceGroup;

  QUARN_FIELDS(PriceGroup)
};

/// A roll of a loot table, for free.
struct GiveLootCommandData : RpcCommandDataBase {
  NullableString LootId;

  QUARN_FIELDS(LootId)
};

/// The last battle's reward being handed over.
struct TakeBattleLootCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The received loot having been shown.
struct ClearReceivedLootCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

}  // namespace quarn
