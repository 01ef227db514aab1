#include "net/channels/photon_command_system.h"

#include "core/log/log.h"

namespace quarn {

PhotonCommandSystem::PhotonCommandSystem(IPhotonAdapter* adapter, const Road& road,
                                         const MatchContextProvider& match, const DevSettings& dev)
    : _adapter(adapter), _road(road), _match(match), _dev(dev) {}

void PhotonCommandSystem::Run(const RpcCommandData& record, bool, bool synced) {
  Execute(record, synced, RecordOrigin::Device);
}

void PhotonCommandSystem::Execute(RpcCommandData record, bool synced, RecordOrigin origin) {
  const IRpcCommand* command = _road.Commands.GetCommand(record);
  if (!command) {
    return Log::Error("Unable to find command with CommandName: {}", record.CommandName());
  }
  if (record->Synced != synced) record.Stamp().Synced = synced;

  const RunResult result = _road.Runner.Run(*command, record, origin);
  if (result == RunResult::Failed) Log::Error("Unable to execute command {}", record.CommandName());
  if (result != RunResult::Completed) return;

  _road.Completed.Publish(record);
  _road.Sync.Sync(command->SyncFlag());
}

}  // namespace quarn
