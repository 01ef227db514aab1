/*
 * Chooses the room adapter from the setup and starts it on request. An offline flag wins over a
 * configured room server, and with none of these the floor has no adapter and starting it does
 * nothing.
 */
#include "app/client/net_floor.h"

#include "net/adapters/offline_photon_adapter.h"
#include "net/adapters/room_service_adapter.h"

namespace quarn {

bool NetFloor::IsOffline() const {
  return Core.Setup.Dev.OfflineMode || Core.Setup.OfflineRoom;
}

std::unique_ptr<IPhotonAdapter> NetFloor::MakeAdapter() const {
  // Outranks even the offline flags: `Adapter` then points at the caller's object and nothing is
  // owned here.
  if (Core.Setup.RoomService) return nullptr;
  if (IsOffline()) return std::make_unique<OfflinePhotonAdapter>(Data.Profile.PlayerGuid);
  if (Core.Setup.RoomServer) {
    return std::make_unique<RoomServiceAdapter>(*Core.Setup.RoomServer, Data.Profile.PlayerGuid,
                                                Core.Setup.Clock, Core.Setup.Preferences);
  }
  return nullptr;
}

void NetFloor::StartClient() {
  if (!Adapter) return;
  Log::Info("{}", IsOffline() ? "Started in Offline mode" : "Starting photon client");
  Adapter->StartClient();
}

}  // namespace quarn
