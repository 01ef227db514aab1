#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/collections.h"

namespace quarn {

/// What the game needs of a service of remote configuration values.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  /// Fetches the values, unless a copy younger than `cacheExpirationS` is at hand; `onDone` is
  /// called however it ends, possibly from another thread.
  virtual void Fetch(std::int64_t cacheExpirationS, std::function<void()> onDone) = 0;

  /// The boolean value of a key of the last fetch; none when the key isn't there.
  virtual std::optional<bool> GetBool(std::string_view key) const = 0;
};

/// Values from an optional JSON object in a file: absent or unreadable, it holds no keys. A key's
/// boolean is true for `true` or the texts "true" and "1"; any other value of a key is false.
class FileRemoteConfig final : public IRemoteConfig {
 public:
  /// An empty path reads nothing.
  explicit FileRemoteConfig(std::filesystem::path path) : _path(std::move(path)) {}

  void Fetch(std::int64_t cacheExpirationS, std::function<void()> onDone) override;
  std::optional<bool> GetBool(std::string_view key) const override;

 private:
  std::filesystem::path _path;
  OrderedMap<std::string, bool> _values;
};

}  // namespace quarn
