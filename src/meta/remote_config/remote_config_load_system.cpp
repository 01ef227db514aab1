/*
 * Builds the key of one switch from the app version, starts a fetch, and stores the switch's value
 * once the answer has been passed to the main thread. The object must outlive that fetch, since
 * both callbacks hold `this`.
 */
#include "meta/remote_config/remote_config_load_system.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/log/log.h"

namespace quarn {

std::string OfflineFallbackKey(std::string_view appVersion) {
  std::string key = fmt::format("android_{}_offline_fallback", appVersion);
  // The replacement runs over the whole key: version 1.2.3 gives `android_1_2_3_offline_fallback`.
  std::ranges::replace(key, '.', '_');
  return key;
}

RemoteConfigLoadSystem::RemoteConfigLoadSystem(IRemoteConfig& config, ThreadSystem& mainThread,
                                               std::string_view appVersion)
    : _config(config), _key(OfflineFallbackKey(appVersion)) {
  Log::Info("[RemoteConfig] Fetching data...");
  // A cache of no age: always the service's own values.
  _config.Fetch(0,
                [this, &mainThread] { mainThread.RunOnMainThread([this] { FetchComplete(); }); });
}

void RemoteConfigLoadSystem::FetchComplete() {
  const std::optional<bool> value = _config.GetBool(_key);
  // A missing value leaves the switch at its default of false, which differs from a value loaded
  // as false only in the log.
  if (!value) {
    Log::Info("[RemoteConfig] '{}' not loaded", _key);
    return;
  }
  Log::Info("[RemoteConfig] '{}' loaded", _key);
  _enableFallbackOffline = *value;
  Log::Info("[RemoteConfig] '{}'={}", _key, *value ? "True" : "False");
}

}  // namespace quarn
