#include "app/client/net_floor.h"

#include "net/adapters/offline_photon_adapter.h"

namespace quarn {

std::unique_ptr<IPhotonAdapter> NetFloor::MakeAdapter() const {
  if (Core.Setup.Dev.OfflineMode)
    return std::make_unique<OfflinePhotonAdapter>(Data.Profile.PlayerGuid);
  return nullptr;
}

void NetFloor::StartClient() {
  if (!Adapter) return;
  Log::Info("{}",
            Core.Setup.Dev.OfflineMode ? "Started in Offline mode" : "Starting photon client");
  Adapter->StartClient();
}

}  // namespace quarn
