#pragma once

#include "data/game_data/game_data_provider.h"
#include "meta/analytics/analytics_log_system.h"
#include "meta/limited_actions/limited_action_system.h"
#include "services/analytics/analytics_clients.h"

namespace quarn {

/// The product-analytics back end. Starts its service when made.
class AmplitudeAnalyticsWrapper final : public IAnalyticsAdapter, Pinned {
 public:
  AmplitudeAnalyticsWrapper(IAmplitudeClient& client, const GameDataProvider& gameData,
                            const AnalyticsKeys& keys);

  AnalyticsType Type() const override { return AnalyticsType::Amplitude; }
  void LogEvent(std::string_view name, const AnalyticsParams& params) override;
  void LogEvent(std::string_view name) override;
  void LogRevenue(const PurchasedProduct& product) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  IAmplitudeClient& _client;
  const GameDataProvider& _gameData;
};

/// The app-analytics back end, which takes no dots in events and ignores revenue.
class FirebaseAnalyticsAdapter final : public IAnalyticsAdapter, Pinned {
 public:
  explicit FirebaseAnalyticsAdapter(IFirebaseClient& client) : _client(client) {}

  AnalyticsType Type() const override { return AnalyticsType::Firebase; }
  void LogEvent(std::string_view name, const AnalyticsParams& params) override;
  void LogEvent(std::string_view name) override;
  void LogRevenue(const PurchasedProduct&) override {}
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  IFirebaseClient& _client;
};

/// The attribution back end: events and purchases, no user properties.
class AppsFlyerAnalyticsAdapter final : public IAnalyticsAdapter, Pinned {
 public:
  AppsFlyerAnalyticsAdapter(IAppsFlyerClient& client, LimitedActionSystem& limitedActions)
      : _client(client), _limitedActions(limitedActions) {}

  AnalyticsType Type() const override { return AnalyticsType::AppsFlyer; }
  void LogEvent(std::string_view name, const AnalyticsParams& params) override;
  void LogEvent(std::string_view name) override;
  void LogRevenue(const PurchasedProduct& product) override;
  void SetUserProperty(std::string_view, std::string_view) override {}

 private:
  IAppsFlyerClient& _client;
  LimitedActionSystem& _limitedActions;
  const AnalyticsParams _empty;
};

/// Starts the attribution service, under the game's own id where it runs as on Android, else under
/// the iOS app id (so on the desktop too).
void StartAppsFlyer(IAppsFlyerClient& client, const AnalyticsKeys& keys, bool isAndroid = false);

/// Starts the social network's SDK and reports the app's activation, now or once it has started.
/// `onGameShown` hears whether the SDK's own screen has left the game shown.
void StartFacebook(IFacebookClient& client, std::function<void(bool isGameShown)> onGameShown);

/// Removes every ".", which the app-analytics service refuses in its names.
std::string WithoutDots(std::string_view text);

/// A price in the invariant culture: a point, no grouping, as few digits as say it exactly.
std::string InvariantDecimal(double value);

}  // namespace quarn
