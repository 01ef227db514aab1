#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/pinned.h"
#include "rooms/client/room_client_listener.h"
#include "rooms/protocol/endpoint.h"

namespace quarn {

/// The room this client sits in.
struct CurrentRoom {
  std::string Name;
  int LocalActor = 0;
  bool IsOpen = true;  // as this client last knew it
  int MaxPlayers = 2;
  std::vector<RoomPlayer> Players;  // every seat, inactive ones included

  int PlayerCount() const { return static_cast<int>(Players.size()); }
};

/// What retakes a seat after a drop: the room and the secret its holder was given.
struct RoomTicket {
  std::string Name;
  RoomSecret Secret{};
};

/// How an event travels. It always goes reliably, in order, to every player, the sender included.
struct RoomEventOptions {
  std::uint8_t Code = 1;
  bool IsCached = true;
};

/// A client of the room server. Operations queue requests and answer whether they could; what
/// comes of them reaches the listener from `Service`, on the thread that calls it.
class RoomClient : Pinned {
 public:
  explicit RoomClient(IRoomClientListener& listener);
  ~RoomClient();

  /// Starts connecting to "HOST:PORT" as the given user. False while connected or when the
  /// address or user id is unusable.
  bool Connect(std::string_view address, std::string userId);

  /// Sends what is queued and delivers everything received. Never blocks.
  void Service();

  /// Datagrams sent so far: what a frame raises leaves with the acknowledgements of what reached it
  /// since the last, in one datagram.
  std::uint32_t DatagramsSent() const { return _host ? _host->totalSentPackets : 0; }

  /// Ends the connection; a seat held in a room is kept for the room's time-to-live.
  void Disconnect();

  bool CreateRoom(const std::string& name, const RoomOptions& options);
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom(const std::string& lobby, const std::string& filter);

  /// With the secret from this client's last join of that room.
  bool RejoinRoom(const std::string& name);
  bool RejoinRoom(const RoomTicket& ticket);

  /// Gives the seat up for good.
  bool LeaveRoom();

  /// Lets nobody new in; rejoins still work.
  bool CloseRoom();
  bool RaiseEvent(std::span<const std::uint8_t> payload, const RoomEventOptions& options = {});

  /// After a drop: connects to the last server again and retakes the last seat.
  bool ReconnectAndRejoin();

  /// After a drop: connects to the last server again, outside any room.
  bool ReconnectToMaster();

  RoomClientState State() const { return _state; }

  /// The server the client last talked to, in the roles the game knows.
  RoomServerRole ServerRole() const { return _role; }
  const std::optional<CurrentRoom>& Room() const { return _room; }

  /// The seat this client may retake; kept across drops, gone once it leaves.
  const std::optional<RoomTicket>& Ticket() const { return _ticket; }
  const std::string& ServerAddress() const { return _address; }
  const std::string& UserId() const { return _userId; }

  /// How long the server may stay silent before the connection counts as lost.
  void SetDisconnectTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }

  /// A developer's tool: while on, nothing goes out and nothing comes in, as if the link had gone.
  /// A connection, or an attempt at one, that the silence outlasts by the time-out is lost as a
  /// real one would be; off again, the client goes on where it stood.
  void SimulateConnectionLoss(bool isEnabled);
  bool IsSimulatingConnectionLoss() const { return _simulatedLossSince.has_value(); }

 private:
  /// Begins a connection to `_address`, which on its welcome asks `ask`, or else is on the master.
  bool Open(RoomServerRole role, RoomClientState state,
            std::optional<RoomClientMessage> ask = std::nullopt);
  /// Sends a room request, which is asked again of whichever server the answer moves it to.
  void Ask(RoomClientMessage request);
  /// Asks the request of another server of the same process, at the same host.
  void Move(std::uint16_t port);
  /// The request was answered, or can be no more.
  void ForgetRequest();
  /// Queues a message, held until the next `Service` (`ReleaseHeld`).
  void Send(const RoomClientMessage& message);
  static int OnDatagram(ENetHost* host, ENetEvent* event);
  /// Hands the held messages to ENet, in the order sent (dropped when there is no connection).
  void ReleaseHeld();
  void DropHeld();
  void SetState(RoomClientState next);
  void OnReceive(std::span<const std::uint8_t> bytes);
  void OnServerMessage(RoomServerMessage& message);
  void OnLost(RoomDisconnectCause cause);
  bool HasStoodStill();
  void ServiceSimulatedLoss();

  IRoomClientListener& _listener;
  EnetLibrary _enet;
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
  std::vector<ENetPacket*> _held;  // messages sent since the last service
  RoomClientState _state = RoomClientState::None;
  std::string _address;
  std::string _userId;
  std::chrono::milliseconds _timeout{5000};
  std::optional<std::chrono::steady_clock::time_point> _lastService;
  std::optional<std::chrono::steady_clock::time_point> _simulatedLossSince;
  std::chrono::steady_clock::time_point _peerOpened;  // when the last connection was begun
  bool _welcomed = false;
  std::optional<RoomClientMessage> _askOnWelcome;  // sent at once, rather than going to the master
  std::optional<RoomClientMessage> _request;       // a room request not yet answered
  int _moves = 0;                                  // of the request
  RoomServerRole _role = RoomServerRole::Name;
  std::optional<RoomDisconnectCause> _lostWithoutPeer;  // reported by the next `Service`
  std::optional<CurrentRoom> _room;
  std::optional<RoomTicket> _ticket;
};

}  // namespace quarn
