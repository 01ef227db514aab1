#include "rooms/server/room_server.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr auto SweepInterval = std::chrono::milliseconds(50);

std::uint32_t ConnectionOf(const ENetPeer& peer) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(peer.data));
}

}  // namespace

RoomServer::RoomServer(RoomServerOptions options) : _options(std::move(options)) {
  const std::optional address = ParseEndpoint(_options.Listen);
  if (!address)
    throw std::runtime_error(fmt::format("can't read '{}' as ADDRESS:PORT", _options.Listen));
  _host = enet_host_create(&*address, std::clamp<std::size_t>(_options.MaxPeers, 1, 4095),
                           RoomLimits::Channels, 0, 0);
  if (!_host) throw std::runtime_error(fmt::format("can't listen on {}", _options.Listen));
  // ENet refuses longer packets, and partial ones past this, before they reach a decoder.
  _host->maximumPacketSize = RoomLimits::MessageBytes;
  _host->maximumWaitingData = 4 * RoomLimits::MessageBytes;

  ENetAddress bound{};
  enet_socket_get_address(_host->socket, &bound);
  bound.host = address->host;
  _port = bound.port;
  _listenAddress = FormatEndpoint(bound);
  _nextSweep = Clock::now() + SweepInterval;
}

RoomServer::~RoomServer() {
  for (std::size_t i = 0; i < _host->peerCount; ++i) {
    ENetPeer& peer = _host->peers[i];
    if (peer.state == ENET_PEER_STATE_CONNECTED) {
      enet_peer_disconnect_now(
          &peer, static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByServerReasonUnknown));
    }
  }
  enet_host_destroy(_host);
}

void RoomServer::Service(std::chrono::milliseconds wait) {
  ENetEvent event;
  int got = enet_host_service(_host, &event,
                              static_cast<enet_uint32>(std::max<std::int64_t>(wait.count(), 0)));
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        OnConnect(*event.peer);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        OnReceive(*event.peer, {event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        OnDisconnect(*event.peer);
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    got = enet_host_check_events(_host, &event);
  }
  const Clock::time_point now = Clock::now();
  if (now >= _nextSweep) {
    _nextSweep = now + SweepInterval;
    Sweep(now);
  }
  enet_host_flush(_host);
}

void RoomServer::OnConnect(ENetPeer& peer) {
  const std::uint32_t id = _nextConnectionId++;
  if (_nextConnectionId == 0) _nextConnectionId = 1;  // 0 marks an empty seat
  // ENet gives a peer one pointer of our own: the connection's id is kept in it.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  peer.data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  const auto timeout = static_cast<enet_uint32>(_options.PeerTimeout.count());
  enet_peer_timeout(&peer, 0, timeout, timeout);
  const Clock::time_point now = Clock::now();
  Connection& connection = _connections[id];
  connection.Id = id;
  connection.Peer = &peer;
  connection.ConnectedAt = now;
  connection.RefilledAt = now;
  connection.MessageTokens = 2 * _options.MessagesPerSecond;
  connection.ByteTokens = 2 * _options.BytesPerSecond;
}

void RoomServer::OnReceive(ENetPeer& peer, std::span<const std::uint8_t> bytes) {
  const std::uint32_t id = ConnectionOf(peer);
  Connection* connection = Find(id);
  if (!connection) return;  // dropped earlier in this round
  if (!TakeTokens(*connection, bytes.size())) {
    Drop(id, RoomDisconnectCause::DisconnectByServerLogic, "sends faster than allowed");
    return;
  }
  RoomDecoded decoded = DecodeClientMessage(bytes);
  if (!decoded.Value) {
    Drop(id, RoomDisconnectCause::DisconnectByServerLogic, decoded.Fault);
    return;
  }
  Handle(id, *decoded.Value);
}

void RoomServer::OnDisconnect(ENetPeer& peer) {
  const std::uint32_t id = ConnectionOf(peer);
  peer.data = nullptr;
  Connection* connection = Find(id);
  if (!connection) return;
  // Gone without leaving: the seat waits for the player's time-to-live.
  Unseat(*connection, /*keepSeat=*/true);
  _connections.erase(id);
}

bool RoomServer::TakeTokens(Connection& connection, std::size_t bytes) {
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - connection.RefilledAt).count();
  connection.RefilledAt = now;
  connection.MessageTokens =
      std::min(connection.MessageTokens + seconds * _options.MessagesPerSecond,
               2 * _options.MessagesPerSecond);
  connection.ByteTokens = std::min(connection.ByteTokens + seconds * _options.BytesPerSecond,
                                   2 * _options.BytesPerSecond);
  connection.MessageTokens -= 1;
  connection.ByteTokens -= static_cast<double>(bytes);
  return connection.MessageTokens >= 0 && connection.ByteTokens >= 0;
}

void RoomServer::Sweep(Clock::time_point now) {
  std::vector<std::pair<std::uint32_t, RoomDisconnectCause>> doomed;
  for (const auto& [id, connection] : _connections) {
    if (connection.UserId.empty() && now - connection.ConnectedAt > _options.HelloTimeout) {
      doomed.emplace_back(id, RoomDisconnectCause::DisconnectByServerLogic);
    } else if (QueuedBytes(*connection.Peer) > _options.QueuedBytesPerPeer) {
      doomed.emplace_back(id, RoomDisconnectCause::SendQueueFull);
    }
  }
  for (const auto& [id, cause] : doomed) {
    Drop(id, cause,
         cause == RoomDisconnectCause::SendQueueFull ? "takes messages too slowly"
                                                     : "never said hello");
  }
  ExpireSeats(now);
}

std::size_t RoomServer::QueuedBytes(const ENetPeer& peer) const {
  std::size_t bytes = peer.reliableDataInTransit;
  // The list is walked only while it holds something, and a peer is dropped once it is long.
  for (const ENetListNode* node = peer.outgoingCommands.sentinel.next;
       node != &peer.outgoingCommands.sentinel; node = node->next) {
    bytes += reinterpret_cast<const ENetOutgoingCommand*>(node)->fragmentLength;
    if (bytes > _options.QueuedBytesPerPeer) break;
  }
  return bytes;
}

void RoomServer::Drop(std::uint32_t connectionId, RoomDisconnectCause cause, std::string_view why) {
  Connection* connection = Find(connectionId);
  if (!connection) return;
  Log::Info("[Rooms] Dropped {} ({}): {}", FormatEndpoint(connection->Peer->address),
            connection->UserId.empty() ? "no hello" : connection->UserId, why);
  _counts.Dropped.fetch_add(1, std::memory_order_relaxed);
  ENetPeer* peer = connection->Peer;
  Unseat(*connection, /*keepSeat=*/true);
  _connections.erase(connectionId);
  peer->data = nullptr;
  enet_peer_disconnect_now(peer, static_cast<enet_uint32>(cause));
}

void RoomServer::Send(const Connection& connection, const RoomServerMessage& message) {
  SendBytes(*connection.Peer, Encode(message));
}

void RoomServer::SendBytes(ENetPeer& peer, std::span<const std::uint8_t> bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

RoomServer::Connection* RoomServer::Find(std::uint32_t connectionId) {
  const auto found = _connections.find(connectionId);
  return found == _connections.end() ? nullptr : &found->second;
}

}  // namespace quarn
