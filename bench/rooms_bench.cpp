#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "rooms/protocol/messages.h"
#include "rooms/server/datagram_batch.h"
#include "rooms/server/room_server_thread.h"

namespace quarn {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t PayloadBytes = 64;  // the relay's events
constexpr int RelayThreads = 2, RelayPlayersPerThread = 16;

/// A battle's events at a battle's rate: an encoded record and the room's stamp average 236 bytes.
constexpr std::size_t RecordBytes = 190;

/// The relays that the room server is measured against, by what each sends back for an event.
enum class Yardstick {
  // The packet it got, unchanged: less than any relay of the room protocol can carry, since a
  // receiver must learn who sent an event.
  Echo,
  // The event behind its sender's identity, in the same bytes as the server's relayed event:
  // what a relay must carry at the least, with nothing else of the server's.
  Stamped,
};

/// The game's user ids are Guids, of 36 characters.
constexpr std::size_t GameUserIdBytes = 36;
/// The room server's relayed event, less its payload: its kind, code, the sender's actor and user
/// id, and the payload's length.
constexpr std::size_t StampedHeaderBytes = 2 + 3 + GameUserIdBytes + 4;
/// A raised event's header, which the stamped relay skips unread: kind, code, cached flag, length.
constexpr std::size_t RaiseHeaderBytes = 7;

/// The yardstick: ENet alone, relaying each packet to its sender and to the sender's partner.
/// `Echo` sends back the packet it got. `Stamped` writes each delivery anew, the sender's identity
/// (made once, when it connects) and then the event, into one packet for both receivers, and relays
/// what each datagram brought before ENet acknowledges it, through ENet's hook on every datagram
/// read, so that a sender's acknowledgement and its echo leave together: its datagrams have the
/// room server's sizes and packing both ways. Neither reads what the event says, keeps it, or
/// knows of rooms. Its peer table holds the players and no more, since ENet walks every slot on
/// each service: the room server keeps its own walk as short. `Stamped` sets up its socket and its
/// peers' windows as the server does, reads and sends many datagrams to a system call as the
/// server does (`DatagramBatch`), and allocates through malloc, as ENet does by itself.
class BareRelay {
 public:
  explicit BareRelay(Yardstick kind) : _kind(kind) {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    _host = enet_host_create(&address, RelayThreads * RelayPlayersPerThread, 1, 0, 0);
    // As the server's: a burst that outruns a pass waits in the socket rather than being lost
    // and sent again.
    if (kind != Yardstick::Echo)
      enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF,
                             static_cast<int>(RoomServerOptions{}.ReceiveBufferBytes));
    ENetAddress bound{};
    enet_socket_get_address(_host->socket, &bound);
    Port = bound.port;
    _thread = std::thread([this] { Run(); });
  }
  ~BareRelay() {
    _stopping = true;
    _thread.join();
    enet_host_destroy(_host);
  }

  std::uint16_t Port = 0;

 private:
  using Stamp = std::array<std::uint8_t, StampedHeaderBytes>;

  /// A sender's identity as the server writes it: actor, then a user id of the game's length.
  static Stamp StampOf(std::size_t index) {
    Stamp stamp{};
    const std::string id = fmt::format("00000000-0000-4000-8000-{:012}", index);
    stamp[0] = 70;  // a relayed event
    stamp[2] = static_cast<std::uint8_t>(1 + index % 2);
    stamp[3] = static_cast<std::uint8_t>(id.size());
    std::memcpy(stamp.data() + 5, id.data(), id.size());
    return stamp;
  }

  void Relay(ENetPeer& sender, ENetPacket* received) {
    const auto index = reinterpret_cast<std::size_t>(sender.data);
    ENetPeer* partner = (index ^ 1) < _peers.size() ? _peers[index ^ 1] : nullptr;
    ENetPacket* packet = received;
    if (_kind != Yardstick::Echo) {
      if (received->dataLength < RaiseHeaderBytes) return enet_packet_destroy(received);
      const std::size_t payload = received->dataLength - RaiseHeaderBytes;
      packet = enet_packet_create(nullptr, StampedHeaderBytes + payload, ENET_PACKET_FLAG_RELIABLE);
      std::memcpy(packet->data, _stamps[index].data(), StampedHeaderBytes);
      packet->data[1] = received->data[1];  // the event's code
      const auto length = static_cast<std::uint32_t>(payload);
      std::memcpy(packet->data + StampedHeaderBytes - sizeof length, &length, sizeof length);
      std::memcpy(packet->data + StampedHeaderBytes, received->data + RaiseHeaderBytes, payload);
      enet_packet_destroy(received);
    }
    enet_peer_send(&sender, 0, packet);
    if (partner) enet_peer_send(partner, 0, packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }

  void Handle(ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // NOLINTNEXTLINE(performance-no-int-to-ptr): ENet's user data holds the peer's index
      event.peer->data = reinterpret_cast<void*>(_peers.size());
      _stamps.push_back(StampOf(_peers.size()));
      _peers.push_back(event.peer);
      // As the server does: ENet would narrow the window of unacknowledged data as round trips
      // grow under the load, down to one datagram's worth.
      if (_kind != Yardstick::Echo) {
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
      }
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      Relay(*event.peer, event.packet);
    }
  }
  void HandleWaiting() {
    ENetEvent event;
    while (enet_host_check_events(_host, &event) > 0) Handle(event);
  }
  /// Called by ENet before each datagram it reads: the events of those before it are waiting.
  static int OnDatagram(ENetHost* /*host*/, ENetEvent* /*event*/) {
    if (relaying) relaying->HandleWaiting();
    return 0;
  }

  void Run() {
    if (_kind != Yardstick::Echo) _host->intercept = &BareRelay::OnDatagram;
    // The stamped relay reads and sends many datagrams to a system call, as the server does. It
    // waits on its socket before its service rather than in it, since what the batch holds would
    // wait out ENet's wait too. The echo is ENet as it comes.
    const auto batch =
        _kind == Yardstick::Echo ? nullptr : std::make_unique<DatagramBatch>(_host->socket);
    ENetEvent event;
    while (!_stopping) {
      enet_uint32 wait = 10;
      if (batch) {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(_host->socket, &condition, wait);
        wait = 0;
      }
      std::optional<DatagramBatch::Scope> batched;
      if (batch) batched.emplace(*batch);
      relaying = this;
      const int got = enet_host_service(_host, &event, wait);
      relaying = nullptr;
      if (got > 0) Handle(event);
      HandleWaiting();
      enet_host_flush(_host);
    }
  }

  static thread_local BareRelay* relaying;  // the relay being serviced on this thread

  Yardstick _kind;
  ENetHost* _host = nullptr;
  std::vector<ENetPeer*> _peers;
  std::vector<Stamp> _stamps;  // by the peer's index
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

thread_local BareRelay* BareRelay::relaying = nullptr;

/// Many players on one client socket, each a peer of its own: in pairs in rooms (or, for the bare
/// relay, just connected), sending stamped payloads and timing each delivery.
class PlayerLoad {
 public:
  /// Rooms are named from `firstRoom` on, so that several loads may share a server.
  /// From `source`, a loopback address: the server lets one address hold a few dozen players.
  /// `sides`: 2 gives a room's two players sockets of their own (`Pump`), 1 shares one.
  PlayerLoad(std::uint16_t port, int players, bool speaksRooms, int firstRoom = 0,
             const char* source = "127.0.0.1", int sides = 1, const char* server = "127.0.0.1")
      : _rooms(speaksRooms), _firstRoom(firstRoom) {
    ENetAddress from{};
    enet_address_set_host(&from, source);
    _hosts[0] = enet_host_create(&from, static_cast<std::size_t>(players), 1, 0, 0);
    _hosts[1] = sides == 2 ? enet_host_create(&from, static_cast<std::size_t>(players), 1, 0, 0)
                           : _hosts[0];
    for (ENetHost* host : _hosts) host->intercept = &PlayerLoad::OnDatagram;
    ENetAddress address{};
    enet_address_set_host(&address, server);
    address.port = port;
    _players.resize(static_cast<std::size_t>(players));
    for (std::size_t i = 0; i < _players.size(); ++i) {
      _players[i].Peer = enet_host_connect(_hosts[i % 2], &address, 1, 0);
      // NOLINTNEXTLINE(performance-no-int-to-ptr): ENet's user data holds the player's index
      _players[i].Peer->data = reinterpret_cast<void*>(i);
    }
  }
  ~PlayerLoad() {
    for (Held& held : _held) {
      for (auto [peer, packet] : held) enet_packet_destroy(packet);
    }
    for (Player& player : _players) enet_peer_reset(player.Peer);
    enet_host_destroy(_hosts[0]);
    if (_hosts[1] != _hosts[0]) enet_host_destroy(_hosts[1]);
  }

  bool IsSeated() const { return std::ranges::all_of(_players, &Player::IsReady); }

  /// Services until every player is seated; false after ten seconds.
  bool Seat() {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
      Pump();
      if (std::ranges::all_of(_players, &Player::IsReady)) return true;
    }
    return false;
  }

  /// Handles whatever arrived for one side of the rooms (0: the players who created them, 1: those
  /// who joined), waiting up to `waitMs` for the first of it; each own echo calls `onEcho` with
  /// the player's index. A room's two players are on different devices, whose frames are not in
  /// step: with two sides, each has a socket of its own, serviced on its own.
  template <class OnEcho>
  void Pump(int side, OnEcho onEcho, enet_uint32 waitMs = 0) {
    const auto s = static_cast<std::size_t>(side);
    ENetHost* host = _hosts[s];
    ENetEvent event;
    // As the game's room client does: what a frame raised waits for the service to read what came,
    // and leaves with the acknowledgements of it (`Release`).
    servicing = &_held[s];
    for (int got = enet_host_service(host, &event, waitMs); got > 0;
         got = enet_host_service(host, &event, 0)) {
      servicing = nullptr;
      const auto index = reinterpret_cast<std::size_t>(event.peer->data);
      if (event.type == ENET_EVENT_TYPE_CONNECT) OnConnect(index);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        OnReceive(index, {event.packet->data, event.packet->dataLength}, onEcho);
        enet_packet_destroy(event.packet);
      }
      servicing = &_held[s];
    }
    servicing = nullptr;
    Release(_held[s]);
    enet_host_flush(host);
  }
  /// Both sides.
  template <class OnEcho>
  void Pump(OnEcho onEcho, enet_uint32 waitMs = 0) {
    Pump(0, onEcho, waitMs);
    if (_hosts[1] != _hosts[0]) Pump(1, onEcho);
  }
  void Pump() {
    Pump([](std::size_t) {});
  }

  /// Uncached events keep a long run from filling the room's cache, which then refuses them.
  /// Both relays get the same work from the players: one packet, filled in place.
  void Send(std::size_t index, bool cached = true) {
    const Bytes& message = !_rooms && !RaisesToBare ? _bare
                           : BattleSized            ? _record
                           : cached                 ? _cached
                                                    : _uncached;
    ENetPacket* packet =
        enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    std::uint8_t* payload = packet->data + packet->dataLength - PayloadBytes;
    const std::int64_t sent = Clock::now().time_since_epoch().count();
    const auto sender = static_cast<std::uint32_t>(index);
    std::memcpy(payload, &sent, sizeof sent);
    std::memcpy(payload + sizeof sent, &sender, sizeof sender);
    Hold(index, packet);
  }

  std::size_t Players() const { return _players.size(); }
  std::vector<double> Latencies;  // ms, of every delivery while `Timing`, for a probe
  std::uint64_t Deliveries = 0;
  std::uint64_t TimedDeliveries = 0;  // while `Timing`
  bool Timing = false;
  bool IsProbe = true;  // times its deliveries, and so is serviced at once rather than as a game
  bool BattleSized = false;   // sends cached events of a battle record's size
  bool RaisesToBare = false;  // sends a bare relay the room protocol's raises, not bare payloads

 private:
  struct Player {
    ENetPeer* Peer = nullptr;
    bool IsWelcomed = false;
    bool HasAsked = false;
    bool IsReady = false;  // seated (or, for the bare relay, connected)
  };

  /// A guest joins once it has been welcomed and its host's room exists.
  void JoinWhenBothCan(std::size_t guest) {
    Player& player = _players[guest];
    if (!player.IsWelcomed || player.HasAsked || !_players[guest - 1].IsReady) return;
    player.HasAsked = true;
    Raw(guest, Encode(RoomClientMessage{JoinRoomMessage{RoomName(guest)}}));
  }

  void Raw(std::size_t index, std::span<const std::uint8_t> bytes) {
    Hold(index, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  using Held = std::vector<std::pair<ENetPeer*, ENetPacket*>>;
  void Hold(std::size_t index, ENetPacket* packet) {
    _held[_hosts[1] == _hosts[0] ? 0 : index % 2].emplace_back(_players[index].Peer, packet);
  }
  static void Release(Held& held) {
    for (auto [peer, packet] : held)
      if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
    held.clear();
  }
  static int OnDatagram(ENetHost* /*host*/, ENetEvent* /*event*/) {
    if (servicing) Release(*servicing);
    return 0;
  }
  static thread_local Held* servicing;  // what the host being serviced on this thread holds
  void Raw(std::size_t index, const Bytes& bytes) { Raw(index, std::span(bytes)); }

  void OnConnect(std::size_t index) {
    if (!_rooms) {
      _players[index].IsReady = true;
      return;
    }
    // A user id as long as the game's, a Guid's 36 characters: the server stamps it on every event.
    Raw(index, Encode(RoomClientMessage{HelloMessage{
                   RoomLimits::ProtocolVersion,
                   fmt::format("00000000-0000-4000-8000-{:06}{:06}", _firstRoom, index)}}));
  }

  template <class OnEcho>
  void OnReceive(std::size_t index, std::span<const std::uint8_t> bytes, OnEcho& onEcho) {
    if (_rooms && !bytes.empty() && bytes[0] != 70) {  // 70: a relayed event
      const std::string room = RoomName(index);
      Player& player = _players[index];
      if (bytes[0] == 64 && index % 2 == 0) {
        RoomOptions options;
        options.IsVisible = false;
        Raw(index, Encode(RoomClientMessage{CreateRoomMessage{room, options}}));
      } else if (bytes[0] == 64) {
        player.IsWelcomed = true;
        JoinWhenBothCan(index);
      } else if (bytes[0] == 66) {
        player.IsReady = true;
        if (index % 2 == 0 && index + 1 < _players.size()) JoinWhenBothCan(index + 1);
      }
      return;
    }
    if (bytes.size() < PayloadBytes) return;
    const std::uint8_t* payload = bytes.data() + bytes.size() - PayloadBytes;
    std::int64_t sent = 0;
    std::uint32_t sender = 0;
    std::memcpy(&sent, payload, sizeof sent);
    std::memcpy(&sender, payload + sizeof sent, sizeof sender);
    ++Deliveries;
    if (Timing) ++TimedDeliveries;
    if (Timing && IsProbe) {
      const auto age = Clock::now().time_since_epoch() - Clock::duration(sent);
      Latencies.push_back(std::chrono::duration<double, std::milli>(age).count());
    }
    if (sender == index) onEcho(index);
  }

  /// Named as the game names a random search's room, by a Guid.
  std::string RoomName(std::size_t index) const {
    return fmt::format("00000000-0000-4000-9000-{:012}", _firstRoom + static_cast<int>(index / 2));
  }

  std::array<ENetHost*, 2> _hosts{};  // the players of even index, and of odd (maybe the same)
  std::array<Held, 2> _held;          // sent by each side's players since its last service
  bool _rooms = false;
  int _firstRoom = 0;
  std::vector<Player> _players;
  const Bytes _bare = Bytes(PayloadBytes);
  const Bytes _cached = Encode(RoomClientMessage{RaiseEventMessage{1, true, _bare}});
  const Bytes _uncached = Encode(RoomClientMessage{RaiseEventMessage{1, false, _bare}});
  const Bytes _record = Encode(RoomClientMessage{RaiseEventMessage{1, true, Bytes(RecordBytes)}});
};

thread_local PlayerLoad::Held* PlayerLoad::servicing = nullptr;

/// One core's time so far, from /proc/stat, in the kernel's ticks: all of it, and the part busy
/// with anything (a task, or the kernel's interrupts and deferred network work, which are counted
/// to no task).
struct CoreTicks {
  double Busy = 0, All = 0;

  static CoreTicks Of(int core) {
    std::ifstream stat("/proc/stat");
    const std::string name = fmt::format("cpu{} ", core);
    CoreTicks ticks;
    for (std::string line; std::getline(stat, line);) {
      if (!line.starts_with(name)) continue;
      std::istringstream fields(line.substr(name.size()));
      double value = 0;
      for (int i = 0; fields >> value; ++i) {
        ticks.All += value;
        if (i != 3 && i != 4) ticks.Busy += value;  // neither idle nor waiting for the disk
      }
    }
    return ticks;
  }
};

/// The calling thread's CPU time so far, in seconds.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Pins the calling thread to these cores; a thread it starts inherits them.
void PinTo(const std::vector<int>& cores) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const int core : cores) CPU_SET(core, &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

/// The cores this process may run on, lowest first.
std::vector<int> OwnCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof set, &set);
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &set)) cores.push_back(core);
  return cores;
}

/// Deliveries a second through a relay, with each player keeping `window` events in flight. The
/// players are spread over two threads, pinned to cores other than the relay's, that sleep on
/// their sockets between deliveries rather than spin: the relay, not its load, is what saturates,
/// and the load never takes the relay's core. `bare`: the yardstick listening there, if it isn't
/// the room server.
double RelayRate(std::uint16_t port, std::optional<Yardstick> bare, bool cached,
                 std::chrono::milliseconds span, const std::vector<int>& loadCores) {
  constexpr int Threads = RelayThreads, PlayersPerThread = RelayPlayersPerThread, Window = 32;
  const auto warm = Clock::now() + std::chrono::milliseconds(500);  // seating, then a warm-up
  const auto end = warm + span;
  std::atomic<std::uint64_t> deliveries{0};
  std::vector<std::thread> threads;
  threads.reserve(Threads);
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      PinTo({loadCores[static_cast<std::size_t>(t) % loadCores.size()]});
      PlayerLoad load(port, PlayersPerThread, !bare, t * PlayersPerThread);
      load.RaisesToBare = bare && *bare != Yardstick::Echo;
      if (!load.Seat()) return;
      for (std::size_t i = 0; i < load.Players(); ++i) {
        for (int w = 0; w < Window; ++w) load.Send(i, cached);
      }
      const auto send = [&](std::size_t index) { load.Send(index, cached); };
      while (Clock::now() < warm) load.Pump(send, 1);
      load.Deliveries = 0;
      while (Clock::now() < end) load.Pump(send, 1);
      deliveries += load.Deliveries;
    });
  }
  for (std::thread& thread : threads) thread.join();
  return static_cast<double>(deliveries.load()) / std::chrono::duration<double>(span).count();
}

RoomServerOptions Unthrottled() {
  RoomServerOptions options;
  // The flood guard would stop this very load; it is measured as the relay, not as a client.
  options.MessagesPerSecond = 1e9;
  options.BytesPerSecond = 1e12;
  // A second of this load caches more than any battle; the default bound would refuse it.
  options.CacheBytesPerRoom = std::size_t{512} << 20;
  options.CacheEventsPerRoom = std::size_t{1} << 24;
  // Its players all come from one address.
  options.ConnectionsPerAddress = options.SeatsPerAddress = 4095;
  return options;
}

/// Rooms against the bare relays, in turn, in one run; the ratio to the stamped relay is what
/// counts (at least 0.8), and the echo's is printed beside it. The argument is 1 when the events
/// are cached, as a battle's are. Medians of short alternating rounds, since other work on the
/// machine comes and goes.
void RoomsRelayAgainstBareEnet(benchmark::State& state) {
  const bool cached = state.range(0) == 1;
  constexpr int Rounds = 9;
  constexpr auto Span = std::chrono::milliseconds(400);
  std::vector<double> echo, stamped, rooms, ratios, echoRatios;
  // The relay on the first core this process may use, its load on the next two.
  const std::vector<int> cores = OwnCores();
  const std::vector<int> relayCore{cores.front()};
  const std::vector<int> loadCores =
      cores.size() > 1 ? std::vector<int>(cores.begin() + 1,
                                          cores.begin() + std::min<std::size_t>(cores.size(), 3))
                       : relayCore;
  // The stamped relay's deliveries must stay the server's size, or it measures another wire.
  const Bytes payload(PayloadBytes);
  const std::string userId(GameUserIdBytes, '0');
  if (Encode(RoomServerMessage{EventMessage{1, 1, userId, payload}}).size() !=
          StampedHeaderBytes + PayloadBytes ||
      Encode(RoomClientMessage{RaiseEventMessage{1, true, payload}}).size() !=
          RaiseHeaderBytes + PayloadBytes)
    return state.SkipWithError("the stamped relay's bytes are no longer the server's");
  for (auto _ : state) {
    for (int round = 0; round < Rounds; ++round) {
      for (const Yardstick kind : {Yardstick::Echo, Yardstick::Stamped}) {
        PinTo(relayCore);  // the relay's thread starts with this
        BareRelay relay(kind);
        PinTo(cores);
        (kind == Yardstick::Echo ? echo : stamped)
            .push_back(RelayRate(relay.Port, kind, cached, Span, loadCores));
      }
      PinTo(relayCore);
      RoomServerThread server;
      server.Start(Unthrottled());
      PinTo(cores);
      rooms.push_back(RelayRate(server.Port(), std::nullopt, cached, Span, loadCores));
      ratios.push_back(stamped.back() > 0 ? rooms.back() / stamped.back() : 0);
      echoRatios.push_back(echo.back() > 0 ? rooms.back() / echo.back() : 0);
    }
  }
  const auto median = [](std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  state.counters["stamped_per_s"] = median(stamped);
  state.counters["echo_per_s"] = median(echo);
  state.counters["rooms_per_s"] = median(rooms);
  state.counters["ratio"] = median(ratios);
  state.counters["worst_ratio"] = std::ranges::min(ratios);
  state.counters["ratio_to_echo"] = median(echoRatios);
  // Now and then a bare relay's ENet falls into delivering a small fraction of its usual rate for
  // a whole round (the cause is not known); such rounds are counted rather than hidden in the
  // medians.
  const auto stalled = [&](const std::vector<double>& bare) {
    double count = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) count += bare[i] * 4 < rooms[i] ? 1 : 0;
    return count;
  };
  state.counters["stamped_stalls"] = stalled(stamped);
  state.counters["echo_stalls"] = stalled(echo);
}
BENCHMARK(RoomsRelayAgainstBareEnet)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The server program beside this one, or, for `before`, the one that the environment variable
/// `ROOMS_BENCH_BEFORE` names: an earlier build, measured in the same run. Empty when none is
/// named.
std::filesystem::path ServerPath(bool before) {
  if (before) {
    const char* named = std::getenv("ROOMS_BENCH_BEFORE");
    return named ? std::filesystem::path(named) : std::filesystem::path();
  }
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindlemoor-rooms";
}

/// Where the server runs and where its load comes from. By default both are on loopback, where a
/// datagram's sender also pays for its delivery into the receiving socket, so that the server's
/// core pays for its players' receiving too. `scripts/rooms-netns` runs the load in a network
/// namespace of its own, the server in another, over a veth pair whose receiving is steered to
/// each side's own cores, and names them here: `ROOMS_BENCH_NETNS` (the server's namespace, as
/// `ip netns` names it), `ROOMS_BENCH_SERVER` (its address) and `ROOMS_BENCH_SOURCES` (the first
/// two numbers of the load's source addresses).
struct Network {
  std::string ServerNamespace;
  std::string Server = "127.0.0.1";
  std::string Sources = "127.0";

  static const Network& Chosen() {
    static const Network chosen = [] {
      Network network;
      const auto read = [](const char* name, std::string& into) {
        if (const char* value = std::getenv(name); value && *value) into = value;
      };
      read("ROOMS_BENCH_NETNS", network.ServerNamespace);
      read("ROOMS_BENCH_SERVER", network.Server);
      read("ROOMS_BENCH_SOURCES", network.Sources);
      return network;
    }();
    return chosen;
  }
};

/// Starts `argv` in the server's network namespace, if one is named: the calling thread enters it
/// for the start alone, since a new process takes its namespace from the thread that starts it.
pid_t SpawnInServerNamespace(const posix_spawn_file_actions_t& actions, char* const argv[]) {
  const std::string& name = Network::Chosen().ServerNamespace;
  const int own = name.empty() ? -1 : open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  const int server = name.empty() ? -1 : open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  pid_t pid = -1;
  if (name.empty() || (own >= 0 && server >= 0 && setns(server, CLONE_NEWNET) == 0)) {
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    if (!name.empty() && setns(own, CLONE_NEWNET) != 0) std::abort();  // the load can't run here
  }
  for (const int fd : {own, server})
    if (fd >= 0) close(fd);
  return pid;
}

/// The real server program, on cores of its own, whose CPU time and memory are read from /proc.
class ServerProgram {
 public:
  /// `rooms`: how many each server may hold, passed on when above an earlier build's fixed 1024.
  /// More than one core runs a server on each, in one process (`--cores`).
  ServerProgram(const std::vector<int>& cores, const std::filesystem::path& program, int rooms) {
    int ends[2];
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::string path = program.string();
    std::string held = std::to_string(rooms);
    std::string servers = std::to_string(cores.size());
    std::string listen = Network::Chosen().Server + ":0";
    std::vector<char*> argv = {const_cast<char*>(path.c_str()), const_cast<char*>("--listen"),
                               listen.data()};
    if (rooms > 1024 || cores.size() > 1)
      argv.insert(argv.end(), {const_cast<char*>("--rooms"), held.data()});
    if (cores.size() > 1) argv.insert(argv.end(), {const_cast<char*>("--cores"), servers.data()});
    argv.push_back(nullptr);
    _pid = SpawnInServerNamespace(actions, argv.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (_pid > 0) {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (const int core : cores) CPU_SET(core, &set);
      sched_setaffinity(_pid, sizeof set, &set);
    }
    // "listening on ADDRESS:PORT", and with more servers a line that lists theirs.
    const std::ptrdiff_t lines = cores.size() > 1 ? 2 : 1;
    std::string text;
    char chunk[256];
    pollfd wait{ends[0], POLLIN, 0};
    while (std::ranges::count(text, '\n') < lines && poll(&wait, 1, 10'000) > 0) {
      const ssize_t got = read(ends[0], chunk, sizeof chunk);
      if (got <= 0) break;
      text.append(chunk, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    for (std::size_t colon = text.find(':'); colon != std::string::npos;
         colon = text.find(':', colon + 1)) {
      if (std::isdigit(static_cast<unsigned char>(text[colon + 1])))  // ADDRESS:PORT
        Ports.push_back(static_cast<std::uint16_t>(std::atoi(&text[colon + 1])));
    }
    if (Ports.size() != cores.size()) Ports.clear();
  }
  ~ServerProgram() {
    if (_pid > 0) kill(_pid, SIGTERM), waitpid(_pid, nullptr, 0);
  }

  /// User and system time so far, in seconds.
  double CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  /// Resident memory, in bytes.
  double ResidentBytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    return 0;
  }

  std::vector<std::uint16_t> Ports;  // the first server's first; empty when it did not start

 private:
  pid_t _pid = -1;
};

/// Rooms of two, each raising the second argument's cached events a second (half from each
/// player), of a battle record's size: 30, about what people's battles raise, and 95, what the
/// bots' co-op battles raise over their whole length in the twin rig (their duels, 78). The server
/// is the real program on the first core this process may use; the players, 32 to a source address,
/// are serviced by up to four threads on the others, each of which sleeps between its rounds.
/// Players service their connections as the game does, 15 times a second, so that what they raise
/// and their acknowledgements of what reached them leave together, as the game's do; a room's two
/// players sit on sockets of their own, serviced half an interval apart, since two devices' frames
/// are not in step (in step, both players' events would reach the server in one pass and share
/// its datagrams, which real rooms rarely do). As the game's room client does, what a player raises
/// in a frame leaves with its acknowledgements of what reached it, in one datagram. The first 16
/// rooms, and those of one address in every eight after them, are probes instead, serviced at
/// once, that time each delivery. The figures: the server's share of its core (its own time, and
/// the core's whole busy time, `core_busy`, which holds the kernel's deferred network work that
/// is counted to no task), the load threads' own CPU (in cores), the server's
/// memory once the rooms are seated and after 7 s of their events (which the cache keeps), and the
/// probes' latencies. A third argument of 1 runs the earlier build that `ROOMS_BENCH_BEFORE` names
/// instead (`ServerPath`). The fourth is how many servers the process runs, each on a core of its
/// own (the first cores), with the rooms' addresses dealt out over them in turn, as the servers
/// spread a game's rooms once each game has been sent on to its room's server (once a battle); the
/// shares are then of all their cores. Each server then takes a new room itself until it holds an
/// eighth of its most more than the other, so a server's share is at least a thousand rooms.
void RoomsAtBattleRate(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const int perRoom = static_cast<int>(state.range(1));
  const std::filesystem::path program = ServerPath(state.range(2) == 1);
  const auto servers = static_cast<std::size_t>(state.range(3));
  constexpr int PlayersPerAddress = 32;
  const auto perPlayer = std::chrono::microseconds(2'000'000 / perRoom);
  constexpr auto GameService = std::chrono::microseconds(1'000'000 / 15);
  const std::vector<int> cores = OwnCores();
  const auto split = static_cast<std::ptrdiff_t>(std::min(servers, cores.size()));
  const std::vector<int> serverCores(cores.begin(), cores.begin() + split);
  // With no core left, the load shares the server's.
  std::vector<int> loadsCores(cores.begin() + split, cores.end());
  if (loadsCores.empty()) loadsCores = serverCores;
  const int threads = std::clamp(static_cast<int>(loadsCores.size()), 1, 4);
  std::vector<double> latencies;
  double cpu = 0, coreBusy = 0, memory = 0, idleMemory = 0, seatedMemory = 0, loadCores = 0;
  std::uint64_t deliveries = 0, expected = 0;
  for (auto _ : state) {
    // The addresses are dealt out in turn, so a server may get one address's rooms more than its
    // share: the load's players don't follow a server that sends them on.
    const int share = (rooms + static_cast<int>(servers) - 1) / static_cast<int>(servers);
    const int perServer = std::min(servers > 1 ? share + PlayersPerAddress : share, 2047);
    ServerProgram server(serverCores, program, perServer);
    if (server.Ports.empty()) return state.SkipWithError("the server did not start");
    idleMemory = server.ResidentBytes();
    std::vector<std::unique_ptr<PlayerLoad>> loads;
    const int addresses = (rooms + PlayersPerAddress / 2 - 1) / (PlayersPerAddress / 2);
    const auto seated = [](const auto& load) { return load->IsSeated(); };
    // Players arrive a few hundred at a time, as they would, rather than thousands at once.
    const auto seatEnd = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < seatEnd &&
           (std::ssize(loads) < addresses || !std::ranges::all_of(loads, seated))) {
      const auto waiting = std::ranges::count_if(loads, [&](const auto& l) { return !seated(l); });
      if (std::ssize(loads) < addresses && waiting < 8) {
        const int address = static_cast<int>(loads.size()), first = address * PlayersPerAddress / 2;
        const int players = 2 * std::min(PlayersPerAddress / 2, rooms - first);
        const Network& network = Network::Chosen();
        const std::string source =
            fmt::format("{}.{}.{}", network.Sources, 1 + address / 200, 2 + address % 200);
        const std::uint16_t port = server.Ports[loads.size() % servers];
        loads.push_back(std::make_unique<PlayerLoad>(port, players, true, first, source.c_str(), 2,
                                                     network.Server.c_str()));
        loads.back()->BattleSized = true;
        loads.back()->IsProbe = address % 8 == 0;
      }
      for (auto& load : loads) load->Pump();
    }
    if (std::ssize(loads) < addresses || !std::ranges::all_of(loads, seated))
      return state.SkipWithError("the rooms were not all seated");
    seatedMemory = server.ResidentBytes();

    const auto begin = Clock::now();
    const auto measureFrom = begin + std::chrono::seconds(2);
    const auto end = measureFrom + std::chrono::seconds(5);
    std::atomic<double> cpuFrom{0};
    std::atomic<double> loadCpu{0};  // the load threads' own, while measured
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(loadsCores[static_cast<std::size_t>(t) % loadsCores.size()], &set);
        if (cores.size() > 1) pthread_setaffinity_np(pthread_self(), sizeof set, &set);
        std::vector<PlayerLoad*> mine;
        for (std::size_t i = static_cast<std::size_t>(t); i < loads.size(); i += threads)
          mine.push_back(loads[i].get());
        // Senders spread evenly over the interval, as real players are.
        std::vector<std::vector<Clock::time_point>> next(mine.size());
        // Games' frames are not in step: each load services a share of the interval later, and
        // the players who joined half an interval after those who created the rooms.
        std::vector<std::array<Clock::time_point, 2>> nextService;
        for (std::size_t l = 0; l < mine.size(); ++l) {
          const auto first = begin + GameService * static_cast<int>(l * threads + t) /
                                         static_cast<int>(mine.size() * threads);
          nextService.push_back({first, first + GameService / 2});
        }
        std::size_t all = 0;
        for (const PlayerLoad* load : mine) all += load->Players();
        std::size_t n = 0;
        for (std::size_t l = 0; l < mine.size(); ++l) {
          for (std::size_t i = 0; i < mine[l]->Players(); ++i, ++n) {
            next[l].push_back(begin + perPlayer * static_cast<int>(n) / static_cast<int>(all) +
                              perPlayer * t / threads / 2);
          }
        }
        double cpuAt = -1;
        while (Clock::now() < end) {
          const auto now = Clock::now();
          if (cpuAt < 0 && now >= measureFrom) cpuAt = ThreadCpuSeconds();
          for (std::size_t l = 0; l < mine.size(); ++l) {
            mine[l]->Timing = now >= measureFrom;
            for (int side = 0; side < 2; ++side) {
              // A game's frame raises what became due since the last, and services once.
              auto& due = nextService[l][static_cast<std::size_t>(side)];
              if (!mine[l]->IsProbe && now < due) continue;
              due = now + GameService;
              for (std::size_t i = static_cast<std::size_t>(side); i < next[l].size(); i += 2) {
                for (; now >= next[l][i]; next[l][i] += perPlayer) mine[l]->Send(i);
              }
              mine[l]->Pump(side, [](std::size_t) {});
            }
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (cpuAt >= 0) loadCpu.fetch_add(ThreadCpuSeconds() - cpuAt);
      });
    }
    std::this_thread::sleep_until(measureFrom);
    cpuFrom = server.CpuSeconds();
    std::vector<CoreTicks> coreFrom;
    for (const int core : serverCores) coreFrom.push_back(CoreTicks::Of(core));
    std::this_thread::sleep_until(end);
    cpu = (server.CpuSeconds() - cpuFrom) / 5 / static_cast<double>(servers);
    coreBusy = 0;
    for (std::size_t c = 0; c < servers; ++c) {
      const CoreTicks to = CoreTicks::Of(serverCores[c]);
      const CoreTicks& from = coreFrom[c];
      if (to.All > from.All) coreBusy += (to.Busy - from.Busy) / (to.All - from.All);
    }
    coreBusy /= static_cast<double>(servers);
    memory = server.ResidentBytes();
    for (std::thread& worker : workers) worker.join();
    loadCores = loadCpu.load() / 5;
    for (auto& load : loads) {
      latencies.insert(latencies.end(), load->Latencies.begin(), load->Latencies.end());
      deliveries += load->TimedDeliveries;
    }
    expected = static_cast<std::uint64_t>(rooms) * perRoom * 2 * 5;  // each event reaches both
  }
  std::ranges::sort(latencies);
  const auto at = [&](double q) {
    return latencies.empty()
               ? 0.0
               : latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  state.counters["rooms"] = rooms;
  state.counters["timed"] = static_cast<double>(latencies.size());
  state.counters["core_share"] = cpu;
  state.counters["core_busy"] = coreBusy;
  state.counters["load_cores"] = loadCores;
  state.counters["servers"] = static_cast<double>(servers);
  state.counters["rooms_per_core"] = cpu > 0 ? rooms / cpu / static_cast<double>(servers) : 0;
  state.counters["kib_per_room_seated"] = (seatedMemory - idleMemory) / 1024 / rooms;
  state.counters["kib_per_room"] = (memory - idleMemory) / 1024 / rooms;
  state.counters["delivered_share"] =
      expected ? static_cast<double>(deliveries) / static_cast<double>(expected) : 0;
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = at(1.0);
}
/// From 10 rooms to the most one server seats (4095 peers), and the bots' rate; each size runs
/// the earlier build just before this one when one is named. Then twice the rooms of one core on a
/// process of two servers.
void BattleRates(benchmark::internal::Benchmark* bench) {
  const bool before = ServerPath(true) != std::filesystem::path();
  for (const auto& [rooms, rate] : std::vector<std::pair<int, int>>{{10, 30},
                                                                    {100, 30},
                                                                    {500, 30},
                                                                    {1000, 30},
                                                                    {1200, 30},
                                                                    {1500, 30},
                                                                    {2000, 30},
                                                                    {2047, 30},
                                                                    {250, 95},
                                                                    {500, 95}}) {
    if (before) bench->Args({rooms, rate, 1, 1});
    bench->Args({rooms, rate, 0, 1});
  }
  for (const int rooms : {2000, 4000}) bench->Args({rooms, 30, 0, 2});
}
BENCHMARK(RoomsAtBattleRate)
    ->Apply(BattleRates)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quarn
