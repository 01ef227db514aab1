#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/device/clock.h"
#include "core/device/preferences.h"
#include "net/adapters/local_room_host.h"
#include "net/adapters/network_simulation.h"
#include "net/adapters/photon_adapter.h"
#include "net/adapters/room_service_settings.h"
#include "rooms/client/room_client.h"

namespace quarn {

/// The game's rooms on our own room service: the room client, serviced from the frame loop, with
/// its reports turned into the game's callbacks. Without a server address it uses this machine's
/// own service, and hosts it when nobody does.
class RoomServiceAdapter final : public IPhotonAdapter,
                                 public INetworkSimulation,
                                 IRoomClientListener,
                                 Pinned {
 public:
  static constexpr auto RandomMatchmakingLobby = "RandomMatchmackingLobby";
  static constexpr auto LevelRoomProperty = "C0";
  static constexpr auto BattleTypeProperty = "C1";
  static constexpr auto MatchmakingVersionProperty = "C2";
  static constexpr std::uint8_t CommandEventCode = 1;
  static constexpr int HostActor = 1;  // a room's creator takes its first seat
  static constexpr int TickRate = 15;  // servicings a second, at most

  /// Under this key the seat's secret waits for a rejoin after a restart, beside "Last_Room".
  static constexpr std::string_view SeatKey = "Last_Room_Seat";

  RoomServiceAdapter(const RoomServiceSettings& settings, const Guid& localPlayerId,
                     const IClock& clock, IPreferences& preferences);

  void StartClient() override;
  void ReconnectToMaster() override;
  void Update() override;
  void JoinRandomRoom(const MatchmakingCriteria& criteria) override;
  void CreateAndJoinRoom(const std::string& roomName, const MatchmakingCriteria& criteria) override;
  void CreateRoom(const std::string& roomName) override;
  void JoinRoom(const std::string& roomName) override;
  void RejoinRoom(const std::string& roomName) override;
  void ReconnectAndRejoin() override;
  void LeaveRoom() override;
  void CloseRoom() override;
  void SendEvent(std::span<const std::uint8_t> message) override;
  int PlayerTtl() const override { return 10; }
  void SimulateConnectionLoss(bool isEnabled) override {
    _client.SimulateConnectionLoss(isEnabled);
  }
  void QuitRoom() override;

  /// Empty outside a room.
  std::string CurrentRoomName() const;

  /// This copy of the game hosts this machine's room service.
  bool IsHostingServer() const { return _localHost.IsHosting(); }
  const RoomServerCounts* HostedServerCounts() const { return _localHost.Counts(); }
  const RoomClient& Client() const { return _client; }

  /// The filter of a random search: the same battle type in every chain, the level ever wider.
  static std::string RandomRoomFilter(const MatchmakingCriteria& criteria);

 private:
  // What the room client reports, from inside `Service`.
  void OnStateChanged(RoomClientState previous, RoomClientState next) override;
  void OnConnectedToMaster() override;
  void OnDisconnected(RoomDisconnectCause cause, RoomServerRole role) override;
  void OnRoomCreated(const std::string& roomName) override;
  void OnJoinedRoom(const std::string& roomName) override;
  void OnJoinFailed(RoomOperation operation, RoomReturnCode code,
                    std::string_view message) override;
  void OnLeftRoom() override;
  void OnPlayerEntered(const RoomPlayer& player) override;
  void OnPlayerLeft(const RoomPlayer& player, bool isInactive) override;
  void OnEvent(const RoomEvent& event) override;
  void OnEventRefused(RoomReturnCode code) override;
  /// An event whose sender the server names with no player's id: dropped.
  void OnStrangersEvent(int actor);

  /// Sends a request for a room now, or once the client is back on the server.
  void Request(RoomOperation operation, std::function<bool()> send);
  void SendPending();

  /// Reports a refusal from the next servicing, so no caller hears of it inside its own call.
  void Refuse(RoomOperation operation, RoomReturnCode code, std::string_view message);
  void ReportFailure(RoomOperation operation, RoomReturnCode code, std::string_view message);
  bool IsHost() const;

  /// Where to connect: the given server, or this machine's, hosted here when nobody does.
  std::string ServerAddress();
  void SaveSeat();
  std::optional<RoomTicket> SavedSeat() const;
  void ForgetSeat();

  const RoomServiceSettings& _settings;
  const Guid& _localPlayerId;
  const IClock& _clock;
  IPreferences& _preferences;
  LocalRoomHost _localHost;
  RoomClient _client{*this};  // after the host: it closes before the server it may talk to
  bool _started = false;
  std::int64_t _nextSyncMs = 0;  // uptime of the next servicing
  struct Pending {
    RoomOperation Operation{};
    std::function<bool()> Send;
  };
  std::optional<Pending> _pending;
  std::vector<std::function<void()>> _deferred;
  int _strangersEvents = 0;  // dropped in this room
};

}  // namespace quarn
