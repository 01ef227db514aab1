/*
 * Answers room requests on the device itself: connection states go out on the stream, and the
 * matchmaking hears the outcome, before the call returns. No room is remembered between calls, so
 * an event comes back whether or not one was joined.
 */
#include "net/adapters/offline_photon_adapter.h"

namespace quarn {
namespace {

using enum NetworkState;

constexpr auto TestRoom = "TestRoom";

}  // namespace

void OfflinePhotonAdapter::StartClient() {
  Report({ConnectingToNameServer, ConnectedToNameServer, Authenticating,
          DisconnectingFromNameServer, ConnectingToMasterServer, Authenticating,
          ConnectedToMasterServer});
}

void OfflinePhotonAdapter::JoinRandomRoom(const MatchmakingCriteria&) {
  Report({ConnectingToGameServer, Authenticating, Joining, Joined});
  if (_matchmaking) _matchmaking->OnJoinedRoom(/*isHost=*/true, TestRoom);
}

void OfflinePhotonAdapter::CreateAndJoinRoom(const std::string& roomName,
                                             const MatchmakingCriteria&) {
  RejoinRoom(roomName);
  Report({Joined});
}

void OfflinePhotonAdapter::RejoinRoom(const std::string& roomName) {
  if (_matchmaking) _matchmaking->OnJoinedRoom(/*isHost=*/false, roomName);
}

void OfflinePhotonAdapter::ReconnectAndRejoin() {
  RejoinRoom(TestRoom);
  Report({Joined});
}

void OfflinePhotonAdapter::LeaveRoom() {
  Report({Leaving, DisconnectingFromGameServer, ConnectingToMasterServer, Authenticating,
          ConnectedToMasterServer});
  if (_matchmaking) _matchmaking->OnLeaveBattle();
}

// Delivers the message within this call, as an event from the local player and from the host. The
// span is passed on uncopied, so a subscriber that needs the bytes later must copy them.
void OfflinePhotonAdapter::SendEvent(std::span<const std::uint8_t> message) {
  _receivedEvents.OnNext({.Message = message, .SenderId = _localPlayerId, .IsFromHost = true});
}

void OfflinePhotonAdapter::Report(std::initializer_list<NetworkState> states) {
  for (const NetworkState state : states) _stateChanges.OnNext(state);
}

}  // namespace quarn
