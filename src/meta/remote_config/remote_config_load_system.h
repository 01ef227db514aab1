#pragma once

#include <string>
#include <string_view>

#include "core/loop/thread_system.h"
#include "core/util/pinned.h"
#include "services/remote_config/remote_config.h"

namespace quarn {

/// The key of the offline fallback switch of an app version: dots become "_".
std::string OfflineFallbackKey(std::string_view appVersion);

/// Fetches the remote configuration once, as the game starts, and reads the offline fallback
/// switch of this version from it.
class RemoteConfigLoadSystem : Pinned {
 public:
  RemoteConfigLoadSystem(IRemoteConfig& config, ThreadSystem& mainThread,
                         std::string_view appVersion);

  /// False until a fetch that holds the key says otherwise. Read by nothing yet.
  bool EnableFallbackOffline() const { return _enableFallbackOffline; }

 private:
  void FetchComplete();

  IRemoteConfig& _config;
  std::string _key;
  bool _enableFallbackOffline = false;
};

}  // namespace quarn
