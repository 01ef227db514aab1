/*
 * Builds price labels and looks up localized names. Convert splits on the purchase id: without
 * one, the group's money amounts are written with sprite tags; with one, the label comes from the
 * game data, the advert state and the store. Labels aren't cached, so each reflects the store and
 * advert state at the time of the call and has to be asked for again when they change.
 */
#include "ui/text/price_string_service.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {
namespace {

// The money that a price is shown with, by item id.
std::string_view CurrencyTag(std::string_view itemId) {
  // An empty result means that no picture is known, which MoneyText tests for.
  if (itemId == SoftMoneyId) return "<sprite=1>";
  if (itemId == HardMoneyId) return "<sprite=0>";
  return {};
}

std::string DecimalText(double value, std::string_view decimalPoint) {
  // Working in whole cents lets rounding carry into the whole part: 1.999 gives 200 cents, so 2
  // and no fraction.
  const long long cents = std::llround(value * 100);  // halves away from zero
  const long long whole = std::llabs(cents) / 100;
  const long long fraction = std::llabs(cents) % 100;
  // The sign is taken from the cents, since -0.05 has a whole part of 0 that would lose it.
  std::string text = fmt::format("{}{}", cents < 0 ? "-" : "", whole);
  if (fraction == 0) return text;
  // Padded to two digits, so 1.05 keeps its inner zero; a last zero is then dropped, and 1.50
  // reads 1.5.
  std::string digits = fmt::format("{:02}", fraction);
  if (digits.back() == '0') digits.pop_back();
  return text + std::string(decimalPoint) + digits;
}

}  // namespace

std::string StorePriceText(double price, const NullableString& isoCurrencyCode,
                           std::string_view decimalPoint) {
  if (isoCurrencyCode.IsNull()) return "UNKNOWN";
  const std::string& code = isoCurrencyCode;
  const std::string amount = DecimalText(price, decimalPoint);
  if (code == "USD") return "$" + amount;
  if (code == "RUB") return amount + "\u0440";
  return amount + " " + code;
}

PriceStringService::PriceStringService(const GameDataProvider& gameData, const LocalStore& store,
                                       const AdSystem& ads, const LocalizationManager& texts,
                                       std::string decimalPoint)
    : _gameData(gameData),
      _store(store),
      _ads(ads),
      _texts(texts),
      _decimalPoint(std::move(decimalPoint)) {}

std::string PriceStringService::Convert(const PriceGroup& priceGroup, bool canPay) const {
  // A purchase id wins over any prices in the group, and canPay then has no effect.
  if (priceGroup.PurchaseId.empty()) return MoneyText(priceGroup, canPay);
  return PurchaseText(priceGroup.PurchaseId);
}

std::string PriceStringService::Convert(const PriceGroup& priceGroup, std::string_view format,
                                        bool canPay) const {
  // The pattern is known only at run time, hence fmt::runtime; a malformed one throws
  // fmt::format_error instead of failing to compile.
  return fmt::format(fmt::runtime(format), Convert(priceGroup, canPay));
}

std::string PriceStringService::MoneyText(const PriceGroup& priceGroup, bool canPay) const {
  std::string text;
  const std::vector<Price>& prices = priceGroup.Prices;
  for (std::size_t index = 0; index < prices.size(); ++index) {
    if (index > 0) text += ' ';  // written before a skipped entry's follower too
    const std::string_view tag = CurrencyTag(prices[index].ItemId);
    if (tag.empty()) {
      Log::Error("Unable to find icon for item {}", prices[index].ItemId);
      continue;
    }
    text += tag;
    text += canPay ? fmt::format("{}", prices[index].Amount)
                   : fmt::format("<color=#FF2F52>{}</color>", prices[index].Amount);
  }
  return text;
}

std::string PriceStringService::PurchaseText(std::string_view purchaseId) const {
  const PurchaseEntity* purchase = _gameData.Purchases.Get(purchaseId);
  if (!purchase) return _texts.Get("shop.unavailable");
  // Every type but Consumable is labelled as an advert: free while one is loaded, whatever the
  // store's state.
  if (purchase->Type != PurchaseType::Consumable)
    return _texts.Get(_ads.IsLoaded().Value() ? "mainmenu.price.free" : "shop.unavailable");
  if (!_store.IsInitialized()) return _texts.Get("shop.unavailable");
  // The store knows a purchase by its own product id; one it doesn't offer can't be bought.
  for (const LocalStore::Product& product : _store.Products()) {
    if (product.Id == purchase->StoreProductId)
      return StorePriceText(product.Price, product.IsoCurrencyCode, _decimalPoint);
  }
  return _texts.Get("shop.unavailable");
}

std::string LocalizationService::GetName(std::string_view id) const {
  return _texts.Get(fmt::format("{}.name", id));
}

std::string LocalizationService::GetDescription(std::string_view id) const {
  return _texts.Get(fmt::format("{}.description", id));
}

std::string LocalizationService::GetEnum(std::string_view type, std::string_view name,
                                         int number) const {
  // With type TowerQuality, no name and number 7, the key is TowerQuality.7.name.
  return name.empty() ? _texts.Get(fmt::format("{}.{}.name", type, number))
                      : _texts.Get(fmt::format("{}.{}.name", type, name));
}

}  // namespace quarn
