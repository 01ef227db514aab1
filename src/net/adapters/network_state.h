#pragma once

namespace quarn {

/// How far the device is on its way to the room service, and into a room.
enum class NetworkState {
  None,
  PeerCreated,
  Authenticating,
  Authenticated,
  JoiningLobby,
  JoinedLobby,
  DisconnectingFromMasterServer,
  ConnectingToGameServer,
  ConnectedToGameServer,
  Joining,
  Joined,
  Leaving,
  DisconnectingFromGameServer,
  ConnectingToMasterServer,
  Disconnecting,
  Disconnected,
  ConnectedToMasterServer,
  ConnectingToNameServer,
  ConnectedToNameServer,
  DisconnectingFromNameServer,
  ConnectWithFallbackProtocol,
};

}  // namespace quarn
