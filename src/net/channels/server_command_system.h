#pragma once

#include <string>

#include "commands/road/channels.h"
#include "commands/road/dispatch.h"
#include "core/device/http_client.h"

namespace quarn {

enum class ServerMode { Online, Offline };

/// Where commands are posted in `ServerMode::Online`.
struct CommandServer {
  IHttpClient* Http = nullptr;  // without one there is no online mode
  std::string BaseAddress;      // ends with "/"
};

/// The channel of the commands that don't go through a room.
class ServerCommandSystem final : public IServerCommandSystem, Pinned {
 public:
  ServerCommandSystem(const CommandServer& server, const Guid& playerGuid,
                      ReceivedCommandHandleSystem& completed, SyncSystem& sync)
      : _server(server), _playerGuid(playerGuid), _completed(completed), _sync(sync) {}

  void SendCommandRequest(const IRpcCommand& command, const RpcCommandData& record,
                          bool forceOffline) override;

  ServerMode Mode = ServerMode::Offline;

 private:
  void Complete(const RpcCommandData& record, SyncFlag flag);

  const CommandServer& _server;
  const Guid& _playerGuid;
  ReceivedCommandHandleSystem& _completed;
  SyncSystem& _sync;
};

}  // namespace quarn
