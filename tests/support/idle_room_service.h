#pragma once

#include <span>
#include <string>

#include "net/adapters/photon_adapter.h"

namespace quarn {

/// A room service that sits at the master and does nothing that it is asked: a test's own service
/// overrides what it watches.
class IdleRoomService : public IPhotonAdapter {
 public:
  void StartClient() override { _stateChanges.OnNext(NetworkState::ConnectedToMasterServer); }
  void ReconnectToMaster() override {}
  void Update() override {}
  void JoinRandomRoom(const MatchmakingCriteria&) override {}
  void CreateAndJoinRoom(const std::string&, const MatchmakingCriteria&) override {}
  void CreateRoom(const std::string&) override {}
  void JoinRoom(const std::string&) override {}
  void RejoinRoom(const std::string&) override {}
  void ReconnectAndRejoin() override {}
  void LeaveRoom() override {}
  void CloseRoom() override {}
  void SendEvent(std::span<const std::uint8_t>) override {}
  int PlayerTtl() const override { return 0; }
};

}  // namespace quarn
