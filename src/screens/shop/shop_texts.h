#pragma once

#include <string>

#include "core/localization/localization_manager.h"
#include "data/economy/shop.h"
#include "data/game_data/game_data_provider.h"
#include "meta/adverts/ad_system.h"
#include "services/store/store.h"

namespace quarn {

/// What a shop label needs to know of the store and the adverts.
struct PriceSources {
  const GameDataProvider& GameData;
  const LocalizationManager& Texts;
  const LocalStore& Store;
  const AdSystem& Ads;
};

/// A price label, in the game's rich text: each game-money price as its item's sprite and the
/// amount, a store product at the store's price, an advert as free; "unavailable" while the store
/// or the advert isn't ready. Prices are never shown as unaffordable here.
std::string PriceText(const PriceSources& sources, const PriceGroup& price);

/// A store price: at most two decimals and the currency's code after it; "UNKNOWN" without one.
std::string StorePriceText(double price, const std::string& isoCurrencyCode);

/// "x5" for a loot of one item or one tower; empty for any other.
std::string SingleAmountText(const LootModel& loot);

}  // namespace quarn
