#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/core.h>

#include "rooms/protocol/messages.h"
#include "rooms/server/room_server_thread.h"

namespace quarn {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t PayloadBytes = 64;  // about one battle command

/// The yardstick: ENet alone, echoing each packet to its sender and to the sender's partner.
class BareEchoRelay {
 public:
  BareEchoRelay() {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    _host = enet_host_create(&address, 2048, 1, 0, 0);
    ENetAddress bound{};
    enet_socket_get_address(_host->socket, &bound);
    Port = bound.port;
    _thread = std::thread([this] { Run(); });
  }
  ~BareEchoRelay() {
    _stopping = true;
    _thread.join();
    enet_host_destroy(_host);
  }

  std::uint16_t Port = 0;

 private:
  void Run() {
    std::vector<ENetPeer*> peers;
    ENetEvent event;
    while (!_stopping) {
      int got = enet_host_service(_host, &event, 10);
      while (got > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          // NOLINTNEXTLINE(performance-no-int-to-ptr): ENet's user data holds the peer's index
          event.peer->data = reinterpret_cast<void*>(peers.size());
          peers.push_back(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          const auto index = reinterpret_cast<std::size_t>(event.peer->data);
          enet_peer_send(event.peer, 0, event.packet);
          if ((index ^ 1) < peers.size()) enet_peer_send(peers[index ^ 1], 0, event.packet);
          if (event.packet->referenceCount == 0) enet_packet_destroy(event.packet);
        }
        got = enet_host_check_events(_host, &event);
      }
      enet_host_flush(_host);
    }
  }

  ENetHost* _host = nullptr;
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

/// Many players on one client socket, each a peer of its own: in pairs in rooms (or, for the bare
/// relay, just connected), sending stamped payloads and timing each delivery.
class PlayerLoad {
 public:
  /// Rooms are named from `firstRoom` on, so that several loads may share a server.
  PlayerLoad(std::uint16_t port, int players, bool speaksRooms, int firstRoom = 0)
      : _rooms(speaksRooms), _firstRoom(firstRoom) {
    _host = enet_host_create(nullptr, static_cast<std::size_t>(players), 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    _players.resize(static_cast<std::size_t>(players));
    for (std::size_t i = 0; i < _players.size(); ++i) {
      _players[i].Peer = enet_host_connect(_host, &address, 1, 0);
      // NOLINTNEXTLINE(performance-no-int-to-ptr): ENet's user data holds the player's index
      _players[i].Peer->data = reinterpret_cast<void*>(i);
    }
  }
  ~PlayerLoad() {
    for (Player& player : _players) enet_peer_reset(player.Peer);
    enet_host_destroy(_host);
  }

  /// Services until every player is seated; false after ten seconds.
  bool Seat() {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
      Pump();
      if (std::ranges::all_of(_players, &Player::IsReady)) return true;
    }
    return false;
  }

  /// Handles whatever arrived; each own echo calls `onEcho` with the player's index.
  template <class OnEcho>
  void Pump(OnEcho onEcho) {
    ENetEvent event;
    while (enet_host_service(_host, &event, 0) > 0) {
      const auto index = reinterpret_cast<std::size_t>(event.peer->data);
      if (event.type == ENET_EVENT_TYPE_CONNECT) OnConnect(index);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        OnReceive(index, {event.packet->data, event.packet->dataLength}, onEcho);
        enet_packet_destroy(event.packet);
      }
    }
    enet_host_flush(_host);
  }
  void Pump() {
    Pump([](std::size_t) {});
  }

  /// Uncached events keep a long run from filling the room's cache, which then refuses them.
  /// Both relays get the same work from the players: one packet, filled in place.
  void Send(std::size_t index, bool cached = true) {
    const Bytes& message = !_rooms ? _bare : cached ? _cached : _uncached;
    ENetPacket* packet =
        enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    std::uint8_t* payload = packet->data + packet->dataLength - PayloadBytes;
    const std::int64_t sent = Clock::now().time_since_epoch().count();
    const auto sender = static_cast<std::uint32_t>(index);
    std::memcpy(payload, &sent, sizeof sent);
    std::memcpy(payload + sizeof sent, &sender, sizeof sender);
    enet_peer_send(_players[index].Peer, 0, packet);
  }

  std::size_t Players() const { return _players.size(); }
  std::vector<double> Latencies;  // ms, of every delivery while `Timing`
  std::uint64_t Deliveries = 0;
  bool Timing = false;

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
    enet_peer_send(_players[index].Peer, 0,
                   enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  void Raw(std::size_t index, const Bytes& bytes) { Raw(index, std::span(bytes)); }

  void OnConnect(std::size_t index) {
    if (!_rooms) {
      _players[index].IsReady = true;
      return;
    }
    Raw(index, Encode(RoomClientMessage{
                   HelloMessage{RoomLimits::ProtocolVersion, fmt::format("player-{}", index)}}));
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
    if (Timing) {
      const auto age = Clock::now().time_since_epoch() - Clock::duration(sent);
      Latencies.push_back(std::chrono::duration<double, std::milli>(age).count());
    }
    if (sender == index) onEcho(index);
  }

  std::string RoomName(std::size_t index) const {
    return fmt::format("room-{}", _firstRoom + static_cast<int>(index / 2));
  }

  ENetHost* _host = nullptr;
  bool _rooms = false;
  int _firstRoom = 0;
  std::vector<Player> _players;
  const Bytes _bare = Bytes(PayloadBytes);
  const Bytes _cached = Encode(RoomClientMessage{RaiseEventMessage{1, true, _bare}});
  const Bytes _uncached = Encode(RoomClientMessage{RaiseEventMessage{1, false, _bare}});
};

/// Deliveries a second through a relay, with each player keeping `window` events in flight. The
/// players are spread over several threads, so that the relay, not its load, is what saturates.
double RelayRate(std::uint16_t port, bool speaksRooms, bool cached,
                 std::chrono::milliseconds span) {
  constexpr int Threads = 4, PlayersPerThread = 8, Window = 32;
  const auto warm = Clock::now() + std::chrono::milliseconds(500);  // seating, then a warm-up
  const auto end = warm + span;
  std::atomic<std::uint64_t> deliveries{0};
  std::vector<std::thread> threads;
  threads.reserve(Threads);
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      PlayerLoad load(port, PlayersPerThread, speaksRooms, t * PlayersPerThread);
      if (!load.Seat()) return;
      for (std::size_t i = 0; i < load.Players(); ++i) {
        for (int w = 0; w < Window; ++w) load.Send(i, cached);
      }
      const auto send = [&](std::size_t index) { load.Send(index, cached); };
      while (Clock::now() < warm) load.Pump(send);
      load.Deliveries = 0;
      while (Clock::now() < end) load.Pump(send);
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
  return options;
}

/// Rooms against the bare relay, alternately, in one run; the ratio is what counts (at least 0.8).
/// The argument is 1 when the events are cached, as a battle's are. Medians of short alternating
/// rounds, since other work on the machine comes and goes.
void RoomsRelayAgainstBareEnet(benchmark::State& state) {
  const bool cached = state.range(0) == 1;
  constexpr int Rounds = 9;
  constexpr auto Span = std::chrono::milliseconds(400);
  std::vector<double> bare, rooms, ratios;
  for (auto _ : state) {
    for (int round = 0; round < Rounds; ++round) {
      {
        BareEchoRelay relay;
        bare.push_back(RelayRate(relay.Port, false, false, Span));
      }
      RoomServerThread server;
      server.Start(Unthrottled());
      rooms.push_back(RelayRate(server.Port(), true, cached, Span));
      ratios.push_back(bare.back() > 0 ? rooms.back() / bare.back() : 0);
    }
  }
  const auto median = [](std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  state.counters["bare_per_s"] = median(bare);
  state.counters["rooms_per_s"] = median(rooms);
  state.counters["ratio"] = median(ratios);
  state.counters["worst_ratio"] = std::ranges::min(ratios);
}
BENCHMARK(RoomsRelayAgainstBareEnet)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// 500 rooms of two, each room raising 30 events a second; the latency of every delivery.
void RoomsHoldFiveHundredBusyRooms(benchmark::State& state) {
  constexpr int Rooms = 500;
  constexpr auto PerPlayer = std::chrono::microseconds(1'000'000 * 2 / 30);
  std::vector<double> latencies;
  std::uint64_t deliveries = 0;
  for (auto _ : state) {
    RoomServerThread server;
    server.Start({});
    PlayerLoad load(server.Port(), 2 * Rooms, true);
    if (!load.Seat()) {
      state.SkipWithError("the rooms were not all seated");
      return;
    }
    // Senders spread evenly over the interval, as real players are.
    std::vector<Clock::time_point> next(load.Players());
    const auto begin = Clock::now();
    for (std::size_t i = 0; i < next.size(); ++i) {
      next[i] = begin + PerPlayer * static_cast<int>(i) / static_cast<int>(next.size());
    }
    const auto measureFrom = begin + std::chrono::seconds(1);
    const auto end = measureFrom + std::chrono::seconds(5);
    while (Clock::now() < end) {
      load.Timing = Clock::now() >= measureFrom;
      const auto now = Clock::now();
      for (std::size_t i = 0; i < next.size(); ++i) {
        if (now < next[i]) continue;
        load.Send(i);
        next[i] += PerPlayer;
      }
      load.Pump();
    }
    latencies = std::move(load.Latencies);
    deliveries = latencies.size();
    if (server.Counts()->Dropped.load() != 0) state.SkipWithError("the server dropped players");
  }
  std::ranges::sort(latencies);
  const auto at = [&](double q) {
    return latencies.empty()
               ? 0.0
               : latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  state.counters["deliveries_per_s"] = static_cast<double>(deliveries) / 5;
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = at(1.0);
}
BENCHMARK(RoomsHoldFiveHundredBusyRooms)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quarn
