#pragma once

#include <string>
#include <string_view>

#include "core/device/preferences.h"

namespace quarn {

/// Remembers the room that the device sits in, beyond a kill of the game.
class RoomPreferencesRepository {
 public:
  explicit RoomPreferencesRepository(IPreferences& preferences) : _preferences(preferences) {}

  void SaveRoomName(std::string_view roomName) {
    _preferences.Set(Key, roomName);
    _preferences.Flush();
  }

  /// Empty for none.
  std::string GetRoomName() const { return _preferences.Get(Key).value_or(""); }

  void RemoveRoomName() { _preferences.Remove(Key); }

 private:
  static constexpr std::string_view Key = "Last_Room";

  IPreferences& _preferences;
};

}  // namespace quarn
