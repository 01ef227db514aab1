#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "core/device/preferences.h"

namespace quarn {

/// A number kept under one preference key, read once and written at once. A text that doesn't
/// read as a `T` counts as the default.
template <class T>
class StoredValue {
 public:
  StoredValue(IPreferences& preferences, std::string key, T defaultValue = {})
      : _preferences(preferences),
        _key(std::move(key)),
        _value(defaultValue),
        _defaultValue(defaultValue) {}

  /// The cache, unless it holds the default: then the store is read again.
  T Value() {
    if (_value != _defaultValue) return _value;
    _value = Parse(_preferences.Get(_key).value_or(""));
    return _value;
  }

  void Set(T value) {
    _value = value;
    _preferences.Set(_key, fmt::format("{}", value));
  }

  /// Forgets the cache; the store keeps its text, which the next read finds again.
  void Clear() { _value = _defaultValue; }

 private:
  T Parse(std::string_view text) const {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty() ? value : _defaultValue;
  }

  IPreferences& _preferences;
  std::string _key;
  T _value;
  T _defaultValue;
};

}  // namespace quarn
