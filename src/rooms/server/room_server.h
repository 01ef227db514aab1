#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/pinned.h"
#include "rooms/protocol/endpoint.h"
#include "rooms/protocol/messages.h"
#include "rooms/server/datagram_batch.h"
#include "rooms/server/event_cache.h"
#include "rooms/server/room_directory.h"

namespace quarn {

/// What a room server accepts; the defaults leave room for the longest real battle.
struct RoomServerOptions {
  std::string Listen = "127.0.0.1:0";  // port 0 picks a free one
  // ENet's most, which seats 2047 rooms of two; the walk over them covers only the slots in use.
  std::size_t MaxPeers = 4095;
  // A server is one thread, so one core: on a busy machine one carried 1,000 rooms of people's
  // battles (30 events a second each) in 39–58 % of it with a p99 of 1.7–2.2 ms, 1,500 within
  // 3.8 ms, and 2,000 within 5 ms only when the machine was quick (docs/room-protocol.md). A
  // process holds more by running more servers (`RoomServerGroup`).
  std::size_t MaxRooms = 1000;
  // The longest of 600 bot battles in the twin rig, a co-op battle of 6.5 minutes, cached
  // 10.3 MiB in 46 229 events (the mean 5.8 MiB): three times that, so that no battle's record is
  // refused. Memory goes only as far as a room uses it.
  std::size_t CacheBytesPerRoom = 32 << 20;
  std::size_t CacheEventsPerRoom = 1 << 18;
  // Strangers: one source address holds this many connections and seats (inactive ones too).
  std::size_t ConnectionsPerAddress = 32;
  std::size_t SeatsPerAddress = 32;
  // Creates, joins and rejoins by name that were refused: a code can't be found by trying them.
  MissAllowance MissesPerConnection{5, std::chrono::seconds(10)};
  MissAllowance MissesPerAddress{10, std::chrono::seconds(6)};
  // A room open to newcomers for this long closes: nobody waits longer for a friend.
  std::chrono::milliseconds OpenRoomLifetime{30 * 60 * 1000};
  std::size_t QueuedBytesPerPeer = 40 << 20;  // above a full cache, which a rejoin replays at once
  double MessagesPerSecond = 400;             // per peer, with bursts of twice as many
  double BytesPerSecond = 2 << 20;            // per peer, with bursts of twice as many
  // Traffic is handled in passes at most this often: each pass walks every connected peer, so a
  // busy server does one for many events rather than one for each. A busy pass (many messages
  // for the peers walked, or traffic left waiting) is followed by the next at once.
  std::chrono::microseconds PassInterval{1000};
  // The socket's receive buffer: a burst of newcomers (every player of a restarted server) waits
  // there rather than being lost and sent again a second later. The kernel caps it (rmem_max).
  std::size_t ReceiveBufferBytes = 4 << 20;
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
/// joiners, and seats kept for a while for players who drop. Serviced from one thread. Servers
/// that share a directory share their rooms' names and searches, and send a client on to the one
/// that holds its room.
class RoomServer : Pinned {
 public:
  /// Throws `std::runtime_error` when it cannot listen where asked. Without a directory it keeps
  /// one of its own; one given outlives it.
  explicit RoomServer(RoomServerOptions options, RoomDirectory* directory = nullptr);
  ~RoomServer();

  /// Where it listens, as "ADDRESS:PORT" with the port it got.
  const std::string& ListenAddress() const { return _listenAddress; }
  std::uint16_t Port() const { return _port; }

  /// Waits up to `wait` for traffic, handles all that came, and sends what it queued.
  void Service(std::chrono::milliseconds wait);

  const RoomServerCounts& Counts() const { return _counts; }

 private:
  using Clock = std::chrono::steady_clock;

  /// What one source address holds here; its misses are the directory's.
  struct AddressUse {
    std::size_t Connections = 0;
    std::size_t Seats = 0;
    std::uint64_t Refused = 0;  // connections turned away; logged at 1, 10, 100 …
  };

  struct Room;

  struct Connection {
    std::uint32_t Id = 0;
    std::uint32_t Address = 0;  // the source's IPv4 address, as ENet keeps it
    ENetPeer* Peer = nullptr;
    std::string UserId;      // empty until the hello
    Room* InRoom = nullptr;  // null outside a room; a room outlives the seats of its connections
    int Actor = 0;
    EventStamp Stamp;  // the sender written into its events, made when it takes a seat
    Clock::time_point ConnectedAt;
    Clock::time_point RefilledAt;
    double MessageTokens = 0;
    double ByteTokens = 0;
    MissesLeft Misses;
    bool RanOutOfMisses = false;  // logged once, when it first did
  };

  struct Seat {
    int Actor = 0;
    std::string UserId;
    RoomSecret Secret{};
    std::uint32_t Address = 0;       // the source address that the seat counts against
    std::uint32_t ConnectionId = 0;  // 0 while the player is away
    ENetPeer* Peer = nullptr;        // the connection's, while it holds the seat
    Clock::time_point ExpiresAt;     // when an away player's seat is given up
  };

  struct Room {
    std::string Name;
    RoomOptions Options;
    bool IsOpen = true;
    std::uint64_t Sequence = 0;  // creation order: random searches fill older rooms first
    Clock::time_point CreatedAt;
    int NextActor = 1;
    std::vector<Seat> Seats;
    EventCache Cache;
    bool IsCacheFull = false;  // logged once, when it first was
  };

  // Transport (room_server.cpp).
  static int OnDatagram(ENetHost* host, ENetEvent* event);
  /// Notes the peer that the datagram ENet just read names, for `FlushLate`.
  void NoteSender(const ENetHost& host);
  /// Handles the events ENet has waiting.
  void HandleEvents();
  void OnEvent(ENetEvent& event);
  void OnConnect(ENetPeer& peer);
  void OnReceive(ENetPeer& peer, std::span<const std::uint8_t> bytes);
  void OnDisconnect(ENetPeer& peer);
  bool TakeTokens(Connection& connection, std::size_t bytes);
  /// Leaves every peer out of ENet's walks until `ShowPeers`, which says whether they were.
  /// Hiding them again while they are hidden changes nothing.
  void HidePeers();
  bool ShowPeers();
  /// Notes, for a message whose replies no walk of the round will send, where they go: the room
  /// of this seated connection, or (null) anywhere.
  void NoteLate(const Connection* connection);
  /// Sends what no walk of the round sent, walking only the peers it went to.
  void FlushLate();
  /// Handles what came; true when it was busy: the socket still held traffic after as much as a
  /// pass reads, or the messages were many for the peer slots walked.
  bool Pass();
  /// Keeps ENet's walk over peer slots just above the highest one in use (`exact`: found by a
  /// look at every slot; otherwise only grown, when the free slots run low).
  void FitPeerTable(bool exact);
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
  /// Gives up the seats whose time-to-live ran out, and closes rooms that were open too long.
  void ExpireSeats(Clock::time_point now);
  void Refuse(Connection& connection, RoomOperation operation, RoomReturnCode code,
              std::string_view text);
  /// A refusal of a request by name, which costs the connection and its address one miss.
  void Miss(Connection& connection, RoomOperation operation, RoomReturnCode code,
            std::string_view text);
  /// False, with the refusal sent, when the connection or its address has no miss left.
  bool MayTryNames(Connection& connection, RoomOperation operation);
  /// False, with the refusal sent, when the connection's address holds all the seats it may.
  bool MayTakeSeat(Connection& connection, RoomOperation operation);
  void RemoveSeat(Room& room, std::vector<Seat>::iterator seat);
  /// Forgets a room that has no seat left, here and in the directory.
  std::map<std::string, Room>::iterator RemoveRoom(std::map<std::string, Room>::iterator room);
  /// Tells the directory what a random search reads of a visible room, after any change of it.
  void Relist(const Room& room);
  /// Sends the client to another server of the directory, which takes what it asked.
  void Move(Connection& connection, std::size_t server);
  void ReleaseAddress(std::uint32_t address, std::size_t connections, std::size_t seats);
  void ForgetIdleAddresses(Clock::time_point now);
  void SendToRoom(const Room& room, std::span<const std::uint8_t> bytes, int exceptActor);
  /// Sends one packet to the room's players, and destroys it if none took it.
  void SendToRoom(const Room& room, ENetPacket* packet, int exceptActor);
  static RoomPlayer Player(const Seat& seat);
  RoomSecret NewSecret();

  RoomServerOptions _options;
  std::unique_ptr<RoomDirectory> _ownDirectory;  // null when one was given
  RoomDirectory* _directory = nullptr;
  std::size_t _serverNumber = 0;  // in the directory
  EnetLibrary _enet;
  ENetHost* _host = nullptr;
  std::unique_ptr<DatagramBatch> _batch;  // the host socket's reads and sends during a pass
  std::string _listenAddress;
  std::uint16_t _port = 0;
  std::uint32_t _nextConnectionId = 1;
  std::unordered_map<std::uint32_t, Connection> _connections;
  std::unordered_map<std::uint32_t, AddressUse> _addresses;
  std::map<std::string, Room> _rooms;
  Clock::time_point _nextSweep;
  Clock::time_point _lastPass;
  bool _isBusy = false;               // the last pass was: the next follows at once
  bool _hidesWalk = false;            // this round's service walks no peer
  enet_uint32 _lastWalk = 0;          // ENet's time of the last round that walked every peer
  bool _late = false;                 // handling what no walk of the round will send
  std::vector<ENetPeer*> _latePeers;  // sent to, and no walk will send it
  bool _isLateAnywhere = false;       // or to peers unknown
  std::size_t _received = 0;          // messages in this pass
  std::size_t _peerSlots = 0;         // allocated; ENet walks only the first `_host->peerCount`
  std::size_t _hiddenPeers = 0;       // the walk's count while `HidePeers` holds it at 0
  int _sweepsUntilAddresses = 0;
  std::random_device _entropy;
  RoomServerCounts _counts;
};

}  // namespace quarn
