#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/pinned.h"
#include "rooms/protocol/endpoint.h"
#include "rooms/protocol/messages.h"
#include "rooms/server/event_cache.h"

namespace quarn {

/// What a room server accepts; the defaults leave room for the longest real battle.
struct RoomServerOptions {
  std::string Listen = "127.0.0.1:0";  // port 0 picks a free one
  std::size_t MaxPeers = 2048;         // ENet allows 4095
  std::size_t MaxRooms = 1024;
  std::size_t CacheBytesPerRoom = 4 << 20;  // a battle caches well under a tenth of this
  std::size_t CacheEventsPerRoom = 1 << 16;
  std::size_t QueuedBytesPerPeer = 8 << 20;  // above a full cache, which a rejoin replays at once
  double MessagesPerSecond = 400;            // per peer, with bursts of twice as many
  double BytesPerSecond = 2 << 20;           // per peer, with bursts of twice as many
  std::chrono::milliseconds HelloTimeout{5000};
  std::chrono::milliseconds PeerTimeout{5000};  // silence after which ENet gives a peer up
};

/// Counts a server keeps, readable from any thread.
struct RoomServerCounts {
  std::atomic<std::uint64_t> Dropped{0};  // peers turned away for what they sent
  std::atomic<std::uint64_t> Relayed{0};  // events taken into a room
};

/// Rooms of a few players over ENet, knowing nothing of the game: rooms found by name or by a
/// lobby filter on their properties, events relayed in order to every player and cached for later
/// joiners, and seats kept for a while for players who drop. Serviced from one thread.
class RoomServer : Pinned {
 public:
  /// Throws `std::runtime_error` when it cannot listen where asked.
  explicit RoomServer(RoomServerOptions options);
  ~RoomServer();

  /// Where it listens, as "ADDRESS:PORT" with the port it got.
  const std::string& ListenAddress() const { return _listenAddress; }
  std::uint16_t Port() const { return _port; }

  /// Waits up to `wait` for traffic, handles all that came, and sends what it queued.
  void Service(std::chrono::milliseconds wait);

  const RoomServerCounts& Counts() const { return _counts; }

 private:
  using Clock = std::chrono::steady_clock;

  struct Connection {
    std::uint32_t Id = 0;
    ENetPeer* Peer = nullptr;
    std::string UserId;    // empty until the hello
    std::string RoomName;  // empty outside a room
    int Actor = 0;
    Clock::time_point ConnectedAt;
    Clock::time_point RefilledAt;
    double MessageTokens = 0;
    double ByteTokens = 0;
  };

  struct Seat {
    int Actor = 0;
    std::string UserId;
    RoomSecret Secret{};
    std::uint32_t ConnectionId = 0;  // 0 while the player is away
    Clock::time_point ExpiresAt;     // when an away player's seat is given up
  };

  struct Room {
    std::string Name;
    RoomOptions Options;
    bool IsOpen = true;
    std::uint64_t Sequence = 0;  // creation order: random searches fill older rooms first
    int NextActor = 1;
    std::vector<Seat> Seats;
    EventCache Cache;
  };

  // Transport (room_server.cpp).
  void OnConnect(ENetPeer& peer);
  void OnReceive(ENetPeer& peer, std::span<const std::uint8_t> bytes);
  void OnDisconnect(ENetPeer& peer);
  bool TakeTokens(Connection& connection, std::size_t bytes);
  void Sweep(Clock::time_point now);
  std::size_t QueuedBytes(const ENetPeer& peer) const;
  void Drop(std::uint32_t connectionId, RoomDisconnectCause cause, std::string_view why);
  void Send(const Connection& connection, const RoomServerMessage& message);
  void SendBytes(ENetPeer& peer, std::span<const std::uint8_t> bytes);
  Connection* Find(std::uint32_t connectionId);

  // Rooms (room_server_rooms.cpp).
  void Handle(std::uint32_t connectionId, RoomClientMessage& message);
  void Create(Connection& connection, CreateRoomMessage& message);
  void Join(Connection& connection, const std::string& name);
  void JoinRandom(Connection& connection, const JoinRandomMessage& message);
  void Rejoin(Connection& connection, const RejoinMessage& message);
  void Leave(Connection& connection);
  void Raise(Connection& connection, RaiseEventMessage& message);
  void AddSeat(Connection& connection, Room& room);
  void TakeSeat(std::uint32_t connectionId, Connection& connection, Room& room, Seat& seat);
  void Unseat(Connection& connection, bool keepSeat);
  void ExpireSeats(Clock::time_point now);
  void Refuse(Connection& connection, RoomOperation operation, RoomReturnCode code,
              std::string_view text);
  void SendToRoom(const Room& room, std::span<const std::uint8_t> bytes, int exceptActor);
  static RoomPlayer Player(const Seat& seat);
  RoomSecret NewSecret();

  RoomServerOptions _options;
  EnetLibrary _enet;
  ENetHost* _host = nullptr;
  std::string _listenAddress;
  std::uint16_t _port = 0;
  std::uint32_t _nextConnectionId = 1;
  std::uint64_t _nextRoomSequence = 1;
  std::unordered_map<std::uint32_t, Connection> _connections;
  std::map<std::string, Room> _rooms;
  Clock::time_point _nextSweep;
  std::vector<std::uint8_t> _eventBytes;  // reused for every relayed event
  std::random_device _entropy;
  RoomServerCounts _counts;
};

}  // namespace quarn
