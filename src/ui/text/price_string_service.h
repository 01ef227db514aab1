#pragma once

#include <string>
#include <string_view>

#include "core/localization/localization_manager.h"
#include "core/records/nullable.h"
#include "data/game_data/game_data_provider.h"
#include "meta/adverts/ad_system.h"
#include "services/store/store.h"

namespace quarn {

/// A store price as the player reads it: "$4.99", "299р", "1.5 EUR". At most two decimals, none
/// trailing, with `decimalPoint` between; "UNKNOWN" when the store names no currency.
std::string StorePriceText(double price, const NullableString& isoCurrencyCode,
                           std::string_view decimalPoint);

/// The label of a price group: money with its inline picture (in red where the player can't pay),
/// a store price, "free" for an advert, or "unavailable".
class PriceStringService {
 public:
  /// `decimalPoint`: the device's, for store prices.
  PriceStringService(const GameDataProvider& gameData, const LocalStore& store, const AdSystem& ads,
                     const LocalizationManager& texts, std::string decimalPoint);

  std::string Convert(const PriceGroup& priceGroup, bool canPay) const;

  /// `format` with the label as its {0}, such as "Upgrade {0}".
  std::string Convert(const PriceGroup& priceGroup, std::string_view format, bool canPay) const;

 private:
  std::string MoneyText(const PriceGroup& priceGroup, bool canPay) const;
  std::string PurchaseText(std::string_view purchaseId) const;

  const GameDataProvider& _gameData;
  const LocalStore& _store;
  const AdSystem& _ads;
  const LocalizationManager& _texts;
  std::string _decimalPoint;
};

/// Localized names of game data and of constants.
class LocalizationService {
 public:
  explicit LocalizationService(const LocalizationManager& texts) : _texts(texts) {}

  std::string GetName(std::string_view id) const;
  std::string GetDescription(std::string_view id) const;

  /// "TowerQuality.Rare.name", a number for a value that its enumeration doesn't name.
  template <Enumeration Enum>
  std::string GetEnum(Enum value) const {
    return GetEnum(TypeName<Enum>(), EnumName(value), ToNumber(value));
  }

 private:
  std::string GetEnum(std::string_view type, std::string_view name, int number) const;

  const LocalizationManager& _texts;
};

}  // namespace quarn
