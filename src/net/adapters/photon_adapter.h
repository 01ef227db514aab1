#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/random/guid.h"
#include "core/streams/stream.h"
#include "data/entities/map_entity.h"
#include "net/adapters/network_state.h"

namespace quarn {

/// One message that the room delivered.
struct ReceivedEvent {
  std::span<const std::uint8_t> Message;  // valid during the delivery
  Guid SenderId;                          // stamped by the room, so no player can forge it
  bool IsFromHost = false;
};

/// Which players a random search brings together.
struct MatchmakingCriteria {
  quarn::BattleType BattleType{};
  int MatchmakingVersion = 0;
  int Level = 0;
};

/// What becomes of a request for a room, and of the room's two players.
class IRoomMatchmakingCallbacks {
 public:
  virtual ~IRoomMatchmakingCallbacks() = default;

  virtual void OnJoinedRoom(bool isHost, const std::string& roomName) = 0;
  virtual void OnJoinRoomFailed(int returnCode, std::string_view message, bool roomDestroyed) = 0;
  virtual void OnJoinRandomFailed() = 0;
  virtual void OnRoomCreated(const std::string& roomName) = 0;
  virtual void OnRoomCreateFailed() = 0;

  /// This device lost its room, and may get back in.
  virtual void OnDisconnected() = 0;

  /// This device is giving its seat up.
  virtual void OnLeaveBattle() = 0;

  virtual void OnEnemyDisconnected() = 0;
  virtual void OnEnemyLeaveBattle() = 0;
};

/// The room service, as the game uses it. Whatever it reports, it reports on the main thread.
class IPhotonAdapter {
 public:
  virtual ~IPhotonAdapter() = default;

  virtual void StartClient() = 0;
  virtual void ReconnectToMaster() = 0;

  /// Once a frame.
  virtual void Update() = 0;

  virtual void JoinRandomRoom(const MatchmakingCriteria& criteria) = 0;

  /// Makes a room that random searches find, and enters it.
  virtual void CreateAndJoinRoom(const std::string& roomName,
                                 const MatchmakingCriteria& criteria) = 0;

  /// Makes a room that only its name finds, and enters it.
  virtual void CreateRoom(const std::string& roomName) = 0;

  virtual void JoinRoom(const std::string& roomName) = 0;
  virtual void RejoinRoom(const std::string& roomName) = 0;
  virtual void ReconnectAndRejoin() = 0;
  virtual void LeaveRoom() = 0;

  /// Lets nobody new into the room.
  virtual void CloseRoom() = 0;

  /// To everyone in the room, this device included. Outside a room the message is dropped.
  virtual void SendEvent(std::span<const std::uint8_t> message) = 0;

  /// How long the seat of a player who dropped is kept, in seconds.
  virtual int PlayerTtl() const = 0;

  /// Before the client starts.
  void SetMatchmakingCallbacks(IRoomMatchmakingCallbacks& callbacks) { _matchmaking = &callbacks; }

  const StreamBase<ReceivedEvent>& ReceivedEvents() const { return _receivedEvents; }
  const StreamBase<NetworkState>& StateChanges() const { return _stateChanges; }

  /// The service couldn't be reached at all.
  const StreamBase<std::monostate>& ConnectionErrors() const { return _connectionErrors; }

 protected:
  IRoomMatchmakingCallbacks* _matchmaking = nullptr;
  StreamBase<ReceivedEvent> _receivedEvents;
  StreamBase<NetworkState> _stateChanges;
  StreamBase<std::monostate> _connectionErrors;
};

}  // namespace quarn
