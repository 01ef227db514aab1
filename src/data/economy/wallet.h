#pragma once

#include <string>
#include <string_view>

#include "core/records/nullable.h"
#include "data/entities/economy_entities.h"
#include "data/game_data/repository.h"

namespace quarn {

/// How much of an item a wallet holds; never below 0.
struct ItemModel {
  const ItemEntity* Entity = nullptr;
  int Amount = 0;

  QUARN_FIELDS(Entity, Amount)
};

/// Items by their id.
using Wallet = OrderedMap<std::string, ItemModel>;

/// An item or a tower, and how many, as commands carry them.
struct PurchaseItem {
  NullableString Id;
  int Amount = 0;

  QUARN_FIELDS(Id, Amount)
};

/// An id that names no item is left out.
Wallet CreateWallet(const Repository<ItemEntity>& items,
                    const OrderedMap<std::string, int>& amounts);

PriceGroup CreatePrice(std::string_view itemId, int amount);
PriceGroup CreatePrice(const NullableList<PurchaseItem>& items);

/// Null for a group whose prices are.
NullableList<PurchaseItem> ToPurchaseItems(const PriceGroup& priceGroup);

}  // namespace quarn
