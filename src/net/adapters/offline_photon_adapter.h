#pragma once

#include <initializer_list>

#include "net/adapters/photon_adapter.h"

namespace quarn {

/// A room service without a network: a random search ends at once in a room of one, whose events
/// come straight back. So one device drives a record along the whole road, wire and all.
class OfflinePhotonAdapter final : public IPhotonAdapter {
 public:
  explicit OfflinePhotonAdapter(const Guid& localPlayerId) : _localPlayerId(localPlayerId) {}

  void StartClient() override;
  void JoinRandomRoom(const MatchmakingCriteria& criteria) override;
  void CreateAndJoinRoom(const std::string& roomName, const MatchmakingCriteria& criteria) override;
  void RejoinRoom(const std::string& roomName) override;
  void ReconnectAndRejoin() override;
  void LeaveRoom() override;
  void SendEvent(std::span<const std::uint8_t> message) override;
  int PlayerTtl() const override { return 30; }

  // There is no server to reach, and no friend to meet.
  void ReconnectToMaster() override {}
  void Update() override {}
  void CreateRoom(const std::string&) override {}
  void JoinRoom(const std::string&) override {}
  void CloseRoom() override {}

 private:
  void Report(std::initializer_list<NetworkState> states);

  const Guid& _localPlayerId;
};

}  // namespace quarn
