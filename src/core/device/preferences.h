#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

/// The device's small key-value store, for what doesn't belong in the save.
class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;

  /// Makes the changes so far survive a kill.
  virtual void Flush() = 0;
};

/// Preferences that last as long as the object.
class MemoryPreferences : public IPreferences {
 public:
  std::optional<std::string> Get(std::string_view key) const override {
    const auto entry = _values.find(std::string(key));
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
  }
  void Set(std::string_view key, std::string_view value) override {
    _values[std::string(key)] = value;
  }
  void Remove(std::string_view key) override { _values.erase(std::string(key)); }
  void Flush() override {}

 protected:
  std::map<std::string, std::string> _values;
};

}  // namespace quarn
