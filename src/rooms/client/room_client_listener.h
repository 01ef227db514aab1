#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rooms/protocol/messages.h"

namespace quarn {

/// Where a room client stands, numbered as the game numbers its network states.
enum class RoomClientState {
  None = 0,
  PeerCreated = 1,
  Authenticating = 2,
  Authenticated = 3,
  JoiningLobby = 4,
  JoinedLobby = 5,
  DisconnectingFromMasterServer = 6,
  ConnectingToGameServer = 7,
  ConnectedToGameServer = 8,
  Joining = 9,
  Joined = 10,
  Leaving = 11,
  DisconnectingFromGameServer = 12,
  ConnectingToMasterServer = 13,
  Disconnecting = 14,
  Disconnected = 15,
  ConnectedToMasterServer = 16,
  ConnectingToNameServer = 17,
  ConnectedToNameServer = 18,
  DisconnectingFromNameServer = 19,
  ConnectWithFallbackProtocol = 20,
};

/// One event as the room relayed it.
struct RoomEvent {
  std::uint8_t Code = 0;
  int SenderActor = 0;                    // stamped by the server
  std::string_view SenderUserId;          // stamped by the server; valid during the delivery
  std::span<const std::uint8_t> Payload;  // valid during the delivery
};

/// What a room client reports, always from inside its `Service`. Every default does nothing.
class IRoomClientListener {
 public:
  virtual ~IRoomClientListener() = default;

  virtual void OnStateChanged(RoomClientState /*previous*/, RoomClientState /*next*/) {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(RoomDisconnectCause /*cause*/, RoomServerRole /*role*/) {}
  virtual void OnRoomCreated(const std::string& /*roomName*/) {}
  virtual void OnJoinedRoom(const std::string& /*roomName*/) {}

  /// A create, join, random join or rejoin was refused.
  virtual void OnJoinFailed(RoomOperation /*operation*/, RoomReturnCode /*code*/,
                            std::string_view /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}

  /// An inactive player keeps the seat for the room's time-to-live and may come back.
  virtual void OnPlayerLeft(const RoomPlayer& /*player*/, bool /*isInactive*/) {}
  virtual void OnEvent(const RoomEvent& /*event*/) {}

  /// The room refused an event of this client, which then reached nobody.
  virtual void OnEventRefused(RoomReturnCode /*code*/) {}
};

}  // namespace quarn
