#pragma once

#include <cstdint>
#include <optional>

#include "core/device/clock.h"
#include "core/device/preferences.h"
#include "core/device/sound_adapter.h"
#include "core/files/user_folders.h"
#include "core/log/dev_settings.h"
#include "core/loop/update_system.h"
#include "data/game_data/game_data_provider.h"
#include "data/match/time_provider.h"
#include "data/saves/game_save_store.h"
#include "data/saves/save_records.h"
#include "meta/adverts/ad_system.h"
#include "net/adapters/photon_adapter.h"
#include "net/adapters/room_service_settings.h"
#include "net/channels/server_command_system.h"
#include "services/analytics/analytics_clients.h"

namespace quarn {

/// Everything that differs between the game, the simulator and a test. It all outlives the client.
struct ClientSetup {
  const GameDataProvider& GameData;
  const IClock& Clock;
  IPreferences& Preferences;
  DevSettings Dev;
  std::optional<std::uint64_t> Seed;  // of every generator; none for a different game each time
  UpdateSystem::Order UpdateOrder = UpdateSystem::Order::NewestFirst;
  const ITimeProvider* Time = nullptr;  // in place of the one that follows `Clock`
  bool OfflineRoom = false;  // a room of one that hands every record straight back, as offline
  IPhotonAdapter* RoomService = nullptr;  // a room service of the caller's, before the others
  std::optional<RoomServiceSettings> RoomServer;  // none: no rooms, and every record runs at once
  quarn::CommandServer CommandServer;
  IGameSaveStore* Saves = nullptr;           // none for a profile that lives in memory only
  std::optional<GameContextSave> SavedGame;  // the player to go on with; none for a new player
  ISoundAdapter* Sound = nullptr;
  UserFolders Folders;  // empty ones read and write no files of the game's own
  quarn::AnalyticsKeys AnalyticsKeys;
  AdSettings Ads;
};

/// In the config folder: remote configuration values, a JSON object.
inline constexpr const char* RemoteConfigFileName = "remote_config.json";

}  // namespace quarn
