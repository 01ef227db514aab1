#pragma once

#include "commands/road/command.h"

// What the invoker needs of the network floor.

namespace quarn {

enum class RoomConnectionStatus { Canceling, Disconnected, Rejoin, Connecting, Creating, Joined };

/// How the device stands with its room.
struct RoomConnectionInfoSystem {
  RoomConnectionStatus ConnectionStatus = RoomConnectionStatus::Canceling;
};

/// The way to the other device.
class IPhotonCommandSystem {
 public:
  virtual ~IPhotonCommandSystem() = default;

  /// Sends the record to the room, which hands it back to every device; or, when `offline`, runs it
  /// here and now with the given `synced`. Taken by value: a caller that is done with its record
  /// moves it in, so that stamping it synced needn't copy it.
  virtual void Run(RpcCommandData record, bool offline, bool synced) = 0;
};

/// The way to the command server.
class IServerCommandSystem {
 public:
  virtual ~IServerCommandSystem() = default;

  /// Completes the record: when the server has answered, or at once while there is no server.
  virtual void SendCommandRequest(const IRpcCommand& command, const RpcCommandData& record,
                                  bool forceOffline) = 0;
};

}  // namespace quarn
