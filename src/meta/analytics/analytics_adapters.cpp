/*
 * Translates the game's analytics calls into the calls of each service's client, and starts the
 * services that need it. The adapters differ in what they change on the way: one looks revenue up
 * in the game data, one strips dots from event names and parameters, and one builds a purchase
 * event from the store's own figures.
 */
#include "meta/analytics/analytics_adapters.h"

#include <algorithm>

#include "core/log/log.h"

namespace quarn {

void StartFacebook(IFacebookClient& client, std::function<void(bool isGameShown)> onGameShown) {
  // An SDK that is already running is only activated: `onGameShown` is not called on this path.
  if (client.IsInitialized()) return client.ActivateApp();
  client.Init(
      [&client] {
        // Asked again because the callback itself carries no result. The client is captured by
        // reference and must outlive the start-up.
        if (client.IsInitialized()) {
          client.ActivateApp();
        } else {
          Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      std::move(onGameShown));
}

std::string WithoutDots(std::string_view text) {
  std::string result(text);
  // For example "shop.buy.ok" becomes "shopbuyok".
  std::erase(result, '.');
  return result;
}

std::string InvariantDecimal(double value) {
  // For example 1234.5 gives "1234.5", whatever the device's locale.
  return fmt::format("{}", value);  // fmt ignores the locale and never groups
}

AmplitudeAnalyticsWrapper::AmplitudeAnalyticsWrapper(IAmplitudeClient& client,
                                                     const GameDataProvider& gameData,
                                                     const AnalyticsKeys& keys)
    : _client(client), _gameData(gameData) {
  _client.EnableSessionEvents();
  _client.Init(keys.AmplitudeApiKey);
}

void AmplitudeAnalyticsWrapper::LogEvent(std::string_view name, const AnalyticsParams& params) {
  _client.LogEvent(name, params);
}

void AmplitudeAnalyticsWrapper::LogEvent(std::string_view name) {
  _client.LogEvent(name, {});
}

void AmplitudeAnalyticsWrapper::LogRevenue(const PurchasedProduct& product) {
  // The amount comes from the game data's own price for the product, not from the price and
  // currency the store reported. A product the game data lacks is logged as an error and sends no
  // revenue.
  const PurchaseEntity* purchase = _gameData.GetByStoreProductId(product.ProductId);
  if (!purchase) {
    Log::Error("[AmplitudeAnalyticsWrapper] Unable to get purchase with id {}", product.ProductId);
    return;
  }
  _client.LogRevenue(product.ProductId, 1, purchase->AnalyticsCadPrice);
}

void AmplitudeAnalyticsWrapper::SetUserProperty(std::string_view name, std::string_view value) {
  _client.SetUserProperty(name, value);
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view name, const AnalyticsParams& params) {
  if (params.empty()) return LogEvent(name);
  AnalyticsParams cleaned;
  // Values are stripped as well as keys, so "1.5" arrives as "15". Keys that differ only in dots,
  // such as "a.b" and "ab", share one entry, and the later one visited stays.
  for (const auto& [key, value] : params) cleaned[WithoutDots(key)] = WithoutDots(value);
  _client.LogEvent(WithoutDots(name), cleaned);
}

void FirebaseAnalyticsAdapter::LogEvent(std::string_view name) {
  _client.LogEvent(WithoutDots(name), {});
}

void FirebaseAnalyticsAdapter::SetUserProperty(std::string_view name, std::string_view value) {
  _client.SetUserProperty(name, value);
  // The same pair also labels crash reports. Unlike events, it keeps its dots.
  _client.SetCrashCustomKey(name, value);
}

void AppsFlyerAnalyticsAdapter::LogEvent(std::string_view name, const AnalyticsParams& params) {
  _client.SendEvent(name, params);
}

void AppsFlyerAnalyticsAdapter::LogEvent(std::string_view name) {
  _client.SendEvent(name, _empty);
}

void AppsFlyerAnalyticsAdapter::LogRevenue(const PurchasedProduct& product) {
  AnalyticsParams values;
  values.emplace("af_currency", product.IsoCurrencyCode);
  // The price is in the currency given by af_currency, so the two must come from the same product.
  values.emplace("af_revenue", InvariantDecimal(product.LocalizedPrice));
  values.emplace("af_quantity", "1");
  values.emplace("SKU", product.ProductId);
  values.emplace("TRANSACTION_ID", product.TransactionId);
  _client.SendEvent("af_purchase", values);
  // The purchase event goes out on every call; this one passes through the limited actions under
  // its own key, which decide whether the lambda runs.
  _limitedActions.InvokeSingle("appsflyer_unique_pu",
                               [this] { _client.SendEvent("unique_pu", _empty); });
}

void StartAppsFlyer(IAppsFlyerClient& client, const AnalyticsKeys& keys, bool isAndroid) {
  client.Init(keys.AppsFlyerDevKey, isAndroid ? keys.ApplicationId : keys.AppsFlyerIosAppId);
  client.Start();
}

}  // namespace quarn
