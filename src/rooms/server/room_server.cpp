#include "rooms/server/room_server.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "core/log/log.h"
#include "rooms/protocol/enet_blocks.h"

namespace quarn {
namespace {

constexpr auto SweepInterval = std::chrono::milliseconds(50);

// Free slots kept above the highest one in use, for the connections of the next few passes: ENet
// gives a newcomer the lowest free slot and drops a connect that finds none (the client retries).
constexpr std::size_t PeerHeadroom = 64;

// How often, in ENet's milliseconds, a round lets ENet walk every peer: for its resends, which a
// game's round trips (a frame, up to 67 ms, before it acknowledges) put well beyond this, its
// pings, and the peers that went quiet.
constexpr enet_uint32 WholeWalkInterval = 5;

// Datagrams a round hands ENet, one fewer than it reads a service at most (see `Pass`).
constexpr std::size_t ReadsPerRound = 255;

// The server whose pass is running on this thread: ENet's receive hook carries no pointer of ours.
thread_local RoomServer* servicing = nullptr;

bool IsPowerOfTen(std::uint64_t n) {
  while (n % 10 == 0 && n > 1) n /= 10;
  return n == 1;
}

std::uint32_t ConnectionOf(const ENetPeer& peer) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(peer.data));
}

}  // namespace

RoomServer::RoomServer(RoomServerOptions options, RoomDirectory* directory)
    : _options(std::move(options)),
      _ownDirectory(directory ? nullptr : std::make_unique<RoomDirectory>(_options.MaxRooms)),
      _directory(directory ? directory : _ownDirectory.get()) {
  const std::optional address = ParseEndpoint(_options.Listen);
  if (!address)
    throw std::runtime_error(fmt::format("can't read '{}' as ADDRESS:PORT", _options.Listen));
  _peerSlots = std::clamp<std::size_t>(_options.MaxPeers, 1, 4095);
  _host = enet_host_create(&*address, _peerSlots, RoomLimits::Channels, 0, 0);
  if (!_host) throw std::runtime_error(fmt::format("can't listen on {}", _options.Listen));
  FitPeerTable(/*exact=*/true);
  _batch = std::make_unique<DatagramBatch>(_host->socket);
  _batch->WhenReadsEnd = [this] {
    if (_hidesWalk) HidePeers();  // ENet has handled what it read, and walks next
  };
  _host->intercept = &RoomServer::OnDatagram;
  // ENet refuses longer packets, and partial ones past this, before they reach a decoder.
  _host->maximumPacketSize = RoomLimits::MessageBytes;
  _host->maximumWaitingData = 4 * RoomLimits::MessageBytes;
  enet_socket_set_option(
      _host->socket, ENET_SOCKOPT_RCVBUF,
      static_cast<int>(std::min<std::size_t>(_options.ReceiveBufferBytes, std::size_t{1} << 30)));

  ENetAddress bound{};
  enet_socket_get_address(_host->socket, &bound);
  bound.host = address->host;
  _port = bound.port;
  _listenAddress = FormatEndpoint(bound);
  _serverNumber = _directory->AddServer(_port);
  _nextSweep = Clock::now() + SweepInterval;
}

RoomServer::~RoomServer() {
  _directory->RemoveServer(_serverNumber);
  _host->peerCount = _peerSlots;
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
  // Every event's packets and commands are made and freed here, a dozen of them an event.
  const EnetBlocks::Scope pooled;
  // Sleeps on the socket alone until traffic comes: ENet's own wait walks every peer each time
  // it wakes. Then lets a little more gather, so that one pass over the peers serves many events;
  // a busy server gathers enough without waiting.
  if (!_isBusy) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(_host->socket, &condition,
                     static_cast<enet_uint32>(std::max<std::int64_t>(wait.count(), 0)));
    const Clock::time_point due = _lastPass + _options.PassInterval;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
  }
  const DatagramBatch::Scope batched(*_batch);
  _isBusy = Pass();
}

int RoomServer::OnDatagram(ENetHost* host, ENetEvent* /*event*/) {
  // ENet calls this for each datagram it reads, before it handles it; the events of those read
  // before it are waiting. Handling them now queues their replies before ENet sends the
  // acknowledgements of what it read, so that a sender's acknowledgement and its echo leave in one
  // datagram rather than two. The datagram itself is left to ENet.
  if (servicing) {
    servicing->ShowPeers();
    servicing->HandleEvents();
    if (servicing->_hidesWalk) servicing->NoteSender(*host);
  }
  return 0;
}

void RoomServer::NoteSender(const ENetHost& host) {
  // The peer a datagram names is sent its acknowledgements after the round, with its replies.
  ENetProtocolHeader header;
  if (host.receivedDataLength < sizeof header) return;
  std::memcpy(&header, host.receivedData, sizeof header);
  const std::size_t peer = ENET_NET_TO_HOST_16(header.peerID) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
  if (peer < _host->peerCount)
    _latePeers.push_back(&_host->peers[peer]);
  else
    _isLateAnywhere = true;  // a connect, which names no peer yet
}

void RoomServer::HidePeers() {
  if (_hiddenPeers != 0) return;
  _hiddenPeers = _host->peerCount;
  _host->peerCount = 0;
}

bool RoomServer::ShowPeers() {
  if (_hiddenPeers == 0) return false;
  _host->peerCount = std::exchange(_hiddenPeers, 0);
  return true;
}

void RoomServer::HandleEvents() {
  ENetEvent event;
  while (enet_host_check_events(_host, &event) > 0) OnEvent(event);
}

void RoomServer::OnEvent(ENetEvent& event) {
  if (event.type != ENET_EVENT_TYPE_RECEIVE) NoteLate(nullptr);
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      OnConnect(*event.peer);
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      OnReceive(*event.peer, {event.packet->data, event.packet->dataLength});
      ++_received;
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      OnDisconnect(*event.peer);
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

bool RoomServer::Pass() {
  _lastPass = Clock::now();
  _received = 0;
  bool drained = false;
  // ENet reads at most 256 datagrams a call: a few more calls while the socket still holds some.
  for (int round = 0; round < 4 && !drained; ++round) {
    // A service walks every peer before it reads and again after, and each walk costs every
    // connected peer, idle or not. Most rounds hide the peers from both walks: they are shown
    // while ENet handles what it reads, and hidden again when its read ends
    // (`DatagramBatch::WhenReadsEnd`). ENet reads at most 256 datagrams a service, and a read that
    // ends there gives it nothing to end on: a round takes one fewer, so that its read always
    // ends on one that finds nothing, and a server with more waiting goes on in the next round.
    // What the round queued is then sent to the peers it went to alone (`FlushLate`): the replies
    // to a datagram's messages, and its sender's acknowledgements. Every few milliseconds a round
    // walks in full, for ENet's resends and pings and to find peers that went quiet; so does one
    // that is due to share out bandwidth, which ENet does once a second before its first walk.
    const enet_uint32 now = enet_time_get();
    const bool shares = now - _host->bandwidthThrottleEpoch + 1 >=
                        ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL;  // a millisecond to spare
    _hidesWalk = !shares && now - _lastWalk < WholeWalkInterval;
    if (_hidesWalk) {
      HidePeers();
    } else {
      _lastWalk = now;
    }
    _late = _hidesWalk;
    _batch->AllowReads(ReadsPerRound);
    ENetEvent event;
    servicing = this;
    const int got = enet_host_service(_host, &event, 0);
    ShowPeers();
    servicing = nullptr;
    _hidesWalk = false;
    // Whatever is handled from here on was queued after the round's walk, if it had one.
    _late = true;
    if (got > 0) OnEvent(event);
    HandleEvents();
    _late = false;
    FlushLate();
    _batch->Send();
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    drained = !_batch->HoldsReads() && (enet_socket_wait(_host->socket, &condition, 0) != 0 ||
                                        !(condition & ENET_SOCKET_WAIT_RECEIVE));
  }
  const Clock::time_point now = Clock::now();
  if (now >= _nextSweep) {
    _nextSweep = now + SweepInterval;
    Sweep(now);
    enet_host_flush(_host);  // what the sweep sent: its leavers' notices to their rooms
    FitPeerTable(/*exact=*/true);
  } else {
    FitPeerTable(/*exact=*/false);
  }
  // At a message for every 16 slots walked, the walks are a small part of the pass's cost: the
  // next pass follows at once, without waiting for more to gather.
  return !drained || _received * 16 >= _host->peerCount;
}

void RoomServer::NoteLate(const Connection* connection) {
  if (!_late) return;
  // A seated player's event goes to its room's players, a refusal to the sender, who is one of
  // them. Anything else may send to any peer: the whole table is flushed.
  if (!connection || !connection->InRoom) {
    _isLateAnywhere = true;
    return;
  }
  for (const Seat& seat : connection->InRoom->Seats)
    if (seat.Peer) _latePeers.push_back(seat.Peer);
}

void RoomServer::FlushLate() {
  if (_isLateAnywhere) {
    enet_host_flush(_host);
  } else {
    // ENet's flush walks the slots from `peers` for `peerCount`: pointed at one peer, it sends
    // that peer's queue and walks nothing else.
    ENetPeer* const peers = _host->peers;
    const std::size_t count = _host->peerCount;
    for (ENetPeer* peer : _latePeers) {
      _host->peers = peer;
      _host->peerCount = 1;
      enet_host_flush(_host);
    }
    _host->peers = peers;
    _host->peerCount = count;
  }
  _latePeers.clear();
  _isLateAnywhere = false;
}

void RoomServer::FitPeerTable(bool exact) {
  // ENet walks slots [0, peerCount) on every send, service and flush, busy or not, and gives a
  // newcomer the lowest free one; those above the highest in use are all free, and are left out
  // of the walk. (ENet ignores datagrams for a slot past the count: only stale ones can name one.)
  std::size_t& walked = _host->peerCount;
  if (exact) {
    std::size_t top = std::min(walked, _peerSlots);
    while (top > 0 && _host->peers[top - 1].state == ENET_PEER_STATE_DISCONNECTED) --top;
    walked = std::min(_peerSlots, top + PeerHeadroom);
  } else if (walked < _peerSlots &&
             _host->peers[walked - PeerHeadroom / 2].state != ENET_PEER_STATE_DISCONNECTED) {
    // Newcomers have reached the headroom's middle: a burst of them is coming in.
    walked = std::min(_peerSlots, walked + std::max(PeerHeadroom, walked / 4));
  }
}

void RoomServer::OnConnect(ENetPeer& peer) {
  AddressUse& use = _addresses[peer.address.host];
  if (use.Connections >= _options.ConnectionsPerAddress) {
    // Turned away before it is anyone: nothing of it is kept, and it hears the server is full.
    if (IsPowerOfTen(++use.Refused)) {
      Log::Info("[Rooms] Refused {} connections from {}, which holds {}", use.Refused,
                FormatEndpoint(peer.address), use.Connections);
    }
    _counts.Dropped.fetch_add(1, std::memory_order_relaxed);
    peer.data = nullptr;
    enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(RoomDisconnectCause::MaxCcuReached));
    return;
  }
  ++use.Connections;
  const std::uint32_t id = _nextConnectionId++;
  if (_nextConnectionId == 0) _nextConnectionId = 1;  // 0 marks an empty seat
  // ENet gives a peer one pointer of our own: the connection's id is kept in it.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  peer.data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  const auto timeout = static_cast<enet_uint32>(_options.PeerTimeout.count());
  enet_peer_timeout(&peer, 0, timeout, timeout);
  // ENet narrows a peer's window of unacknowledged data when round trips grow, down to one
  // datagram's worth. A game acknowledges only at its frames, 15 a second, so its round trips
  // swing by a frame anyway; and once a busy pass makes them grow, a narrowed window queues the
  // relays, whose queue ENet walks on every send: the server falls further behind each pass. The
  // window stays whole; a room's events are far from filling a link.
  enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                               ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
  const Clock::time_point now = Clock::now();
  Connection& connection = _connections[id];
  connection.Id = id;
  connection.Address = peer.address.host;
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
    NoteLate(nullptr);
    Drop(id, RoomDisconnectCause::DisconnectByServerLogic, "sends faster than allowed");
    return;
  }
  if (std::optional raise = ReadRaiseEvent(bytes); raise && connection->InRoom) {
    // A seated player's event, the bulk of the traffic: what `Handle` does with it, without
    // building the general message.
    NoteLate(connection);
    Raise(*connection, *raise);
    return;
  }
  NoteLate(nullptr);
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
  const std::uint32_t address = connection->Address;
  _connections.erase(id);
  ReleaseAddress(address, 1, 0);
}

bool RoomServer::TakeTokens(Connection& connection, std::size_t bytes) {
  // Refilled to the pass's start, which a pass's messages share: a connection made during the
  // pass refills from a moment after it, and gets nothing for the difference.
  const Clock::time_point now = std::max(_lastPass, connection.RefilledAt);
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
  if (--_sweepsUntilAddresses <= 0) {
    _sweepsUntilAddresses = 20;  // once a second
    ForgetIdleAddresses(now);
  }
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
  const std::uint32_t address = connection->Address;
  _connections.erase(connectionId);
  ReleaseAddress(address, 1, 0);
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

void RoomServer::ReleaseAddress(std::uint32_t address, std::size_t connections, std::size_t seats) {
  const auto found = _addresses.find(address);
  if (found == _addresses.end()) return;
  AddressUse& use = found->second;
  use.Connections -= std::min(use.Connections, connections);
  use.Seats -= std::min(use.Seats, seats);
  if (use.Connections == 0 && use.Seats == 0) _addresses.erase(found);
}

void RoomServer::ForgetIdleAddresses(Clock::time_point now) {
  // An address that holds nothing is forgotten here, and its misses once they have grown back.
  std::erase_if(_addresses, [](const auto& entry) {
    return entry.second.Connections == 0 && entry.second.Seats == 0;
  });
  _directory->ForgetRefilled(_options.MissesPerAddress, now);
}

RoomServer::Connection* RoomServer::Find(std::uint32_t connectionId) {
  const auto found = _connections.find(connectionId);
  return found == _connections.end() ? nullptr : &found->second;
}

}  // namespace quarn
