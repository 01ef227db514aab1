/*
 * Sends malformed, oversized, ill-timed and excessive traffic to a running room server over bare
 * ENet connections, and checks that the sender is disconnected with the expected cause while
 * ordinary clients play on. A table pairs message sequences with causes; for each entry a fresh
 * raw connection queues the messages, then polls ENet until the disconnect arrives. The remaining
 * tests restart or configure the server with tighter limits, to cover a peer that never introduces
 * itself and one that stops reading.
 */
#include <enet/enet.h>
#include <fmt/core.h>

#include "rooms/protocol/messages.h"
#include "rooms/room_fixture.h"

namespace quarn {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A bare ENet connection that sends whatever bytes it is given.
class RawPeer {
 public:
  // Services the host for up to five seconds until the handshake completes. A failure only leaves
  // `_connected` false, so check IsConnected() before sending.
  explicit RawPeer(std::uint16_t port) {
    _host = enet_host_create(nullptr, 1, RoomLimits::Channels, 0, 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    _peer = enet_host_connect(_host, &address, RoomLimits::Channels, 0);
    ENetEvent event;
    _connected =
        enet_host_service(_host, &event, 5000) > 0 && event.type == ENET_EVENT_TYPE_CONNECT;
  }
  // The peer lives in the host's memory, so it is reset before the host is destroyed. It is null
  // once a disconnect has been reported.
  ~RawPeer() {
    if (_peer) enet_peer_reset(_peer);
    enet_host_destroy(_host);
  }

  bool IsConnected() const { return _connected; }

  // Only queues the packet; it goes out when DropCause() services the host. One reliable channel
  // keeps the order, so a hello arrives before what follows it.
  void Send(const Bytes& bytes) {
    enet_peer_send(_peer, 0,
                   enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  /// The cause the server gave when it closed the connection; nothing if it did not.
  std::optional<std::uint32_t> DropCause() {
    ENetEvent event;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      // Zero means nothing happened within 5 ms and a negative result is an error; both retry
      // until the overall deadline.
      if (enet_host_service(_host, &event, 5) <= 0) continue;
      // ENet hands a received packet over to the caller, who must destroy it.
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        // ENet has already reset the peer when it reports the disconnect, so the destructor must
        // not do it again.
        _peer = nullptr;
        return event.data;
      }
    }
    return std::nullopt;
  }

 private:
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
  bool _connected = false;
};

Bytes Hello(std::string userId = "raw-user") {
  return Encode(RoomClientMessage{HelloMessage{RoomLimits::ProtocolVersion, std::move(userId)}});
}

constexpr auto ServerLogic =
    static_cast<std::uint32_t>(RoomDisconnectCause::DisconnectByServerLogic);
constexpr auto OutOfTurn =
    static_cast<std::uint32_t>(RoomDisconnectCause::OperationNotAllowedInCurrentState);

struct HostileCase {
  std::string_view What;
  std::vector<Bytes> Messages;
  std::uint32_t Cause;
};

std::vector<HostileCase> HostileCases() {
  const Bytes payload{1, 2, 3};
  const Bytes event = Encode(RoomClientMessage{RaiseEventMessage{1, true, payload}});
  Bytes truncated = Hello();
  truncated.pop_back();
  Bytes trailing = Hello();
  trailing.push_back(0);
  Bytes lengthPastEnd = Hello();
  // The low byte stays 8 for "raw-user", so the length reads 0x7F08: 32,520 bytes that were never
  // sent.
  lengthPastEnd[3] = 0x7F;  // the user id's length, high byte
  Bytes badFlag = Encode(RoomClientMessage{RaiseEventMessage{1, true, {}}});
  badFlag[2] = 7;
  CreateRoomMessage crowded{"crowded", {}};
  Bytes crowdedBytes = Encode(RoomClientMessage{crowded});
  // Skips the kind, the name's two length bytes and its 7 letters, which makes this byte 10.
  crowdedBytes[1 + 2 + crowded.Name.size()] = 9;  // max players
  const Bytes oversized =
      Encode(RoomClientMessage{RaiseEventMessage{1, true, Bytes(RoomLimits::EventBytes + 1)}});
  std::vector<Bytes> flood{Hello()};
  for (int i = 0; i < 3000; ++i)
    flood.push_back(Encode(RoomClientMessage{JoinRandomMessage{"flood", ""}}));
  auto version = Encode(RoomClientMessage{HelloMessage{RoomLimits::ProtocolVersion + 1, "u"}});

  // Malformed or excessive input ends in ServerLogic, well-formed messages in the wrong state in
  // OutOfTurn. Cases about later messages open with a valid hello, or they would be dropped for
  // lacking one.
  return {
      {"an unknown kind", {{200, 1, 2}}, ServerLogic},
      {"an empty message", {Bytes{}}, ServerLogic},
      {"a truncated hello", {truncated}, ServerLogic},
      {"a byte after the hello", {trailing}, ServerLogic},
      {"a length that runs past the end", {lengthPastEnd}, ServerLogic},
      {"a user id over its limit", {Hello(std::string(65, 'u'))}, ServerLogic},
      {"a user id with a control byte", {Hello("a\x01z")}, ServerLogic},
      {"a flag that is neither 0 nor 1", {Hello(), badFlag}, ServerLogic},
      {"a room of 9 players", {Hello(), crowdedBytes}, ServerLogic},
      {"an event over its limit", {Hello(), oversized}, ServerLogic},
      {"a flood of searches", flood, ServerLogic},
      {"an event before the hello", {event}, OutOfTurn},
      {"a second hello", {Hello(), Hello()}, OutOfTurn},
      {"an event outside a room", {Hello(), event}, OutOfTurn},
      {"leaving outside a room", {Hello(), Encode(RoomClientMessage{LeaveMessage{}})}, OutOfTurn},
      {"another protocol version",
       {version},
       static_cast<std::uint32_t>(RoomDisconnectCause::ProtocolVersionMismatch)},
  };
}

/// Datagrams that are not ENet at all, straight at the server's port.
void SendJunkDatagrams(std::uint16_t port) {
  const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = port;
  // A fixed seed gives the same junk on every run. The generator wraps at 32 bits and its top byte
  // is used, as the low bits of such a generator repeat soonest.
  std::uint32_t noise = 12345;
  for (std::size_t size : {1, 2, 4, 8, 12, 48, 400, 1400}) {
    Bytes junk(size);
    for (std::uint8_t& byte : junk)
      byte = static_cast<std::uint8_t>((noise = noise * 1664525 + 1013904223) >> 24);
    if (size >= 4) junk[2] = 0x80;  // claims a sent time, so the header parses further
    ENetBuffer buffer;
    buffer.data = junk.data();
    buffer.dataLength = junk.size();
    enet_socket_send(socket, &address, &buffer, 1);
  }
  enet_socket_destroy(socket);
}

using HostilePeers = RoomFixture;

TEST_F(HostilePeers, AreDroppedAloneWhileAnotherRoomPlaysOn) {
  auto [host, guest] = TwoInRoom("innocent");

  SendJunkDatagrams(Server.Port());
  const std::vector cases = HostileCases();
  for (const HostileCase& hostile : cases) {
    SCOPED_TRACE(hostile.What);
    RawPeer raw(Server.Port());
    ASSERT_TRUE(raw.IsConnected());
    for (const Bytes& message : hostile.Messages) raw.Send(message);
    EXPECT_EQ(raw.DropCause(), hostile.Cause);
    // One event per case, sent after the drop, so the guest's count below shows that the room
    // outlived each of them.
    host.Send(hostile.What);
  }

  ASSERT_TRUE(Until([&] { return guest.Events.size() == cases.size(); }));
  EXPECT_EQ(host.Events, guest.Events);
  EXPECT_TRUE(host.Disconnects.empty());
  EXPECT_TRUE(guest.Disconnects.empty());
  // Exactly one drop per case: the junk datagrams never became a connection and must not be
  // counted.
  EXPECT_EQ(Server.Counts()->Dropped.load(), cases.size());
}

TEST_F(HostilePeers, WhoNeverSayHelloAreDroppedAfterAWhile) {
  // The fixture's server is already running, so it is restarted to take the shorter time-out.
  Server.Stop();
  RoomServerOptions options;
  options.HelloTimeout = std::chrono::milliseconds(100);
  Server.Start(options);
  RawPeer silent(Server.Port());
  ASSERT_TRUE(silent.IsConnected());
  // DropCause() keeps servicing ENet, so the link itself stays responsive and only the hello is
  // missing.
  EXPECT_EQ(silent.DropCause(), ServerLogic);
}

class SlowPeers : public RoomFixture {
 protected:
  // Static because it runs before the base class is constructed.
  static RoomServerOptions Impatient() {
    RoomServerOptions options;
    options.QueuedBytesPerPeer = 64 << 10;
    return options;
  }
  SlowPeers() : RoomFixture(Impatient()) {}
};

TEST_F(SlowPeers, AreDroppedOnceTooMuchWaitsForThemAndTheirSeatIsKept) {
  auto [host, guest] = TwoInRoom("room");
  // The guest stops servicing its client: it acknowledges nothing from here on. The host takes
  // each batch before the next, so that only the guest's queue grows past the bound.
  const std::string event(1024, 'e');
  // A batch carries 16 KiB, so four reach the 64 KiB bound in payload alone; twenty leave a wide
  // margin, and the loop stops early once the guest is gone.
  for (int batch = 0; batch < 20 && host.PlayersLeft.empty(); ++batch) {
    for (int i = 0; i < 16; ++i) host.Send(event);
    // Cumulative, since the host's events are never cleared: 48 after the third batch.
    const std::size_t expected = 16 * static_cast<std::size_t>(batch + 1);
    ASSERT_TRUE(Until([&] { return host.Events.size() == expected; }, {&host}));
  }
  // The drop may be noticed only after the last batch, so wait for it here too.
  ASSERT_TRUE(Until([&] { return !host.PlayersLeft.empty(); }, {&host}));
  EXPECT_THAT(host.PlayersLeft, testing::ElementsAre(testing::Pair("guest-user", true)));
  EXPECT_EQ(Server.Counts()->Dropped.load(), 1);
  EXPECT_TRUE(host.Disconnects.empty());
}

}  // namespace
}  // namespace quarn
