#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/util/collections.h"

// The three outside analytics services, as narrow as the game uses them. Their stand-ins in
// local_analytics_clients.h write what would have been sent to files on this machine.

namespace quarn {

/// An event's parameters, in the order they were added.
using EventValues = OrderedMap<std::string, std::string>;

/// The keys and ids that the analytics services know the game by: settings, never code.
struct AnalyticsKeys {
  std::string AmplitudeApiKey;    // 32 lowercase hexadecimal digits; a secret
  std::string AppsFlyerDevKey;    // a secret
  std::string AppsFlyerIosAppId;  // the store's id of the game on iOS
  std::string ApplicationId;      // the game's own identifier, as on Android
};

/// The product-analytics service: events, revenue and user properties.
class IAmplitudeClient {
 public:
  virtual ~IAmplitudeClient() = default;

  virtual void EnableSessionEvents() = 0;
  virtual void Init(std::string_view apiKey) = 0;
  virtual void LogEvent(std::string_view name, const EventValues& properties) = 0;
  virtual void LogRevenue(std::string_view productId, int quantity, double price) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The app-analytics service, with its crash reporter's custom keys.
class IFirebaseClient {
 public:
  virtual ~IFirebaseClient() = default;

  virtual void LogEvent(std::string_view name, const EventValues& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetCrashCustomKey(std::string_view name, std::string_view value) = 0;
};

/// The attribution service: in-app events only.
class IAppsFlyerClient {
 public:
  virtual ~IAppsFlyerClient() = default;

  virtual void Init(std::string_view devKey, std::string_view appId) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name, const EventValues& values) = 0;
};

/// The social network's SDK: started, and told each time the app is activated. It gets no events.
class IFacebookClient {
 public:
  virtual ~IFacebookClient() = default;

  virtual bool IsInitialized() const = 0;
  /// `onInitialized` when the start-up has ended, well or not; `onHideGame` whenever the SDK's
  /// own screen hides the game or shows it again, with whether the game is shown.
  virtual void Init(std::function<void()> onInitialized,
                    std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace quarn
