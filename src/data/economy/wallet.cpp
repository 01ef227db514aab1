/*
 * Builds wallets from plain amounts by id, and converts between the prices of the economy data and
 * the purchase lists of commands. Only ids and amounts survive that conversion.
 */
#include "data/economy/wallet.h"

#include <algorithm>

namespace quarn {

Wallet CreateWallet(const Repository<ItemEntity>& items,
                    const OrderedMap<std::string, int>& amounts) {
  Wallet wallet;
  for (const auto& [id, amount] : amounts) {
    // The entry keeps the pointer from `items`, not a copy of the entity. A negative amount such
    // as -5 is stored as 0.
    if (const ItemEntity* item = items.Get(id)) wallet[id] = {item, std::max(amount, 0)};
  }
  return wallet;
}

PriceGroup CreatePrice(std::string_view itemId, int amount) {
  // `Type` is left at its zero value, `InGameItems`, which is paid from the wallet.
  return {.Prices = std::vector{Price{std::string(itemId), amount}}};
}

PriceGroup CreatePrice(const NullableList<PurchaseItem>& items) {
  std::vector<Price> prices;
  for (const PurchaseItem& item : items) prices.push_back({item.Id, item.Amount});
  return {.Prices = std::move(prices)};
}

NullableList<PurchaseItem> ToPurchaseItems(const PriceGroup& priceGroup) {
  // Null prices have to leave here, before the loop walks them.
  if (priceGroup.Prices.IsNull()) return {};
  std::vector<PurchaseItem> items;
  for (const Price& price : priceGroup.Prices) items.push_back({price.ItemId, price.Amount});
  return ToNullableList(items);
}

}  // namespace quarn
