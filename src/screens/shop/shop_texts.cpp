/*
 * Turns prices and loot into the short labels on shop cards. PriceText takes game-money prices
 * when there is no purchase id; otherwise the purchase's type decides between the store and the
 * adverts. Store and advert state is read once per call, so a label has to be asked for again
 * after either changes.
 */
#include "screens/shop/shop_texts.h"

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {

std::string StorePriceText(double price, const std::string& isoCurrencyCode) {
  if (isoCurrencyCode.empty()) return "UNKNOWN";
  // Two decimals guarantee a point, so stripping zeros stops there at the latest: 100.00 becomes
  // "100." and then "100", while 4.50 becomes "4.5".
  std::string number = fmt::format("{:.2f}", price);
  while (number.ends_with('0')) number.pop_back();
  if (number.ends_with('.')) number.pop_back();
  return number + " " + isoCurrencyCode;
}

std::string PriceText(const PriceSources& sources, const PriceGroup& price) {
  if (price.PurchaseId.empty()) {
    std::string text;
    const std::vector<Price>& prices = price.Prices;
    for (std::size_t i = 0; i < prices.size(); ++i) {
      if (i > 0) text += ' ';
      const Price& entry = prices[i];
      if (!sources.GameData.Items.Get(entry.ItemId)) {
        Log::Error("Unable to find icon for item {}", entry.ItemId);
        continue;
      }
      text += fmt::format("<sprite name={}>{}", entry.ItemId, entry.Amount);
    }
    return text;
  }
  const PurchaseEntity* purchase = sources.GameData.Purchases.Get(price.PurchaseId);
  if (!purchase) return sources.Texts.Get("shop.unavailable");
  // Consumables are priced by the store product with the matching id; every other purchase type
  // falls through to the advert label below.
  if (purchase->Type == PurchaseType::Consumable) {
    if (!sources.Store.IsInitialized()) return sources.Texts.Get("shop.unavailable");
    for (const LocalStore::Product& product : sources.Store.Products())
      if (product.Id == purchase->StoreProductId)
        return StorePriceText(product.Price, product.IsoCurrencyCode);
    return sources.Texts.Get("shop.unavailable");
  }
  return sources.Ads.IsLoaded().Value() ? sources.Texts.Get("mainmenu.price.free")
                                        : sources.Texts.Get("shop.unavailable");
}

std::string SingleAmountText(const LootModel& loot) {
  if (loot.Items.size() == 1 && loot.Towers.empty())
    return fmt::format("x{}", loot.Items.front().Amount);
  // One item together with one tower fits neither case and gives an empty text.
  if (loot.Items.empty() && loot.Towers.size() == 1)
    return fmt::format("x{}", loot.Towers.front().Amount);
  return {};
}

}  // namespace quarn
