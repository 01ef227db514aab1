#include "rooms/client/room_client.h"

#include <algorithm>

#include "core/log/log.h"
#include "rooms/protocol/overloaded.h"

namespace quarn {
namespace {

/// What the server's decoder takes as a text, so that a bad request is refused here instead.
bool IsText(std::string_view text, std::size_t minBytes, std::size_t maxBytes) {
  return text.size() >= minBytes && text.size() <= maxBytes &&
         std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool IsRoomName(std::string_view name) {
  return IsText(name, 1, RoomLimits::RoomNameBytes);
}

bool AreUsable(const RoomOptions& options) {
  return options.MaxPlayers >= 1 && options.MaxPlayers <= RoomLimits::PlayersPerRoom &&
         options.PlayerTtlMs <= RoomLimits::PlayerTtlMs &&
         IsText(options.Lobby, 0, RoomLimits::LobbyBytes) &&
         options.Properties.size() <= RoomLimits::Properties &&
         std::ranges::all_of(options.Properties, [](const RoomProperty& property) {
           return IsText(property.Key, 1, RoomLimits::PropertyKeyBytes);
         });
}

// The client whose host is being serviced on this thread: ENet's receive hook carries no pointer
// of ours.
thread_local RoomClient* servicing = nullptr;

// A request is moved on at most this often: the servers of one process agree where a room is, so
// only a room made or taken meanwhile moves one twice.
constexpr int MostMoves = 3;

RoomOperation OperationOf(const RoomClientMessage& request) {
  return std::visit(Overloaded{
                        [](const CreateRoomMessage&) { return RoomOperation::Create; },
                        [](const JoinRandomMessage&) { return RoomOperation::JoinRandom; },
                        [](const RejoinMessage&) { return RoomOperation::Rejoin; },
                        [](const auto&) { return RoomOperation::Join; },
                    },
                    request);
}

}  // namespace

RoomClient::RoomClient(IRoomClientListener& listener) : _listener(listener) {}

RoomClient::~RoomClient() {
  DropHeld();
  if (_peer)
    enet_peer_disconnect_now(
        _peer, static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByClientLogic));
  if (_host) enet_host_destroy(_host);
}

bool RoomClient::Connect(std::string_view address, std::string userId) {
  if (_peer || !IsText(userId, 1, RoomLimits::UserIdBytes) || !ParseEndpoint(address)) return false;
  _address = address;
  _userId = std::move(userId);
  return Open(RoomServerRole::Name, RoomClientState::ConnectingToMasterServer);
}

bool RoomClient::Open(RoomServerRole role, RoomClientState state,
                      std::optional<RoomClientMessage> ask) {
  const std::optional address = ParseEndpoint(_address);
  if (!address) return false;
  if (!_host) {
    // Two peers: a reconnect may begin while the last connection is still being torn down.
    _host = enet_host_create(nullptr, 2, RoomLimits::Channels, 0, 0);
    if (!_host) return false;
    _host->maximumPacketSize = RoomLimits::MessageBytes;
    _host->intercept = &RoomClient::OnDatagram;
  }
  DropHeld();  // what the last connection queued is not this one's to send
  _peer = enet_host_connect(_host, &*address, RoomLimits::Channels, 0);
  if (!_peer) return false;
  _peerOpened = std::chrono::steady_clock::now();
  const auto timeout = static_cast<enet_uint32>(_timeout.count());
  enet_peer_timeout(_peer, 0, timeout, timeout);
  _welcomed = false;
  _askOnWelcome = std::move(ask);
  _role = role;
  SetState(state);
  return true;
}

void RoomClient::Service() {
  if (_simulatedLossSince) return ServiceSimulatedLoss();
  if (HasStoodStill()) {
    // The server gives a silent client up after the same time-out, and ignores it from then on:
    // waiting for our own time-out, counted from now, would report the loss that much later,
    // when too little of the seat's time-to-live is left to rejoin in. Saying so to the server
    // frees the seat at once if it had not noticed yet.
    Log::Info("[Rooms] Not serviced for over {} ms: the connection to {} counts as lost",
              _timeout.count(), _address);
    enet_peer_disconnect_now(
        _peer, static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByClientLogic));
    _peer = nullptr;
    _lostWithoutPeer = RoomDisconnectCause::ClientTimeout;
  }
  if (const std::optional cause = std::exchange(_lostWithoutPeer, std::nullopt)) OnLost(*cause);
  if (!_host) return;
  ENetEvent event;
  servicing = this;
  while (_host && enet_host_service(_host, &event, 0) > 0) {
    servicing = nullptr;
    const bool current = event.peer == _peer;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (!current) break;
        SetState(RoomClientState::Authenticating);
        Send(HelloMessage{RoomLimits::ProtocolVersion, _userId});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (current) OnReceive({event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        if (!current) break;
        auto cause = static_cast<RoomDisconnectCause>(event.data);
        if (_state == RoomClientState::Disconnecting) {
          cause = RoomDisconnectCause::DisconnectByClientLogic;
        } else if (event.data == 0) {
          cause = _state == RoomClientState::ConnectingToMasterServer ||
                          _state == RoomClientState::ConnectingToGameServer
                      ? RoomDisconnectCause::ExceptionOnConnect
                      : RoomDisconnectCause::ClientTimeout;
        }
        _peer = nullptr;
        OnLost(cause);
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    servicing = this;
  }
  servicing = nullptr;
  ReleaseHeld();
  if (_host) enet_host_flush(_host);
}

int RoomClient::OnDatagram(ENetHost* /*host*/, ENetEvent* /*event*/) {
  // ENet calls this for each datagram it reads, after it has sent what was queued and before it
  // sends the acknowledgements of what it read. What this frame raised is queued now, so that it
  // leaves with those acknowledgements in one datagram rather than in one of its own just before.
  if (servicing) servicing->ReleaseHeld();
  return 0;
}

void RoomClient::ReleaseHeld() {
  for (ENetPacket* packet : _held) {
    if (!_peer || enet_peer_send(_peer, 0, packet) != 0) enet_packet_destroy(packet);
  }
  _held.clear();
}

void RoomClient::DropHeld() {
  for (ENetPacket* packet : _held) enet_packet_destroy(packet);
  _held.clear();
}

bool RoomClient::HasStoodStill() {
  const auto now = std::chrono::steady_clock::now();
  const std::optional last = std::exchange(_lastService, now);
  // Only an established connection: ENet times an attempt at one out by itself.
  return last && now - *last >= _timeout && _peer && _peer->state == ENET_PEER_STATE_CONNECTED &&
         _state != RoomClientState::Disconnecting;
}

void RoomClient::SimulateConnectionLoss(bool isEnabled) {
  if (isEnabled == _simulatedLossSince.has_value()) return;
  Log::Info("[Rooms] Simulated connection loss {}", isEnabled ? "on" : "off");
  if (isEnabled) {
    _simulatedLossSince = std::chrono::steady_clock::now();
  } else {
    _simulatedLossSince.reset();
    _lastService.reset();  // the silence was the link's, not a client that stood still
  }
}

void RoomClient::ServiceSimulatedLoss() {
  // The host is not serviced, so neither data nor ENet's own pings and acknowledgements pass: the
  // server hears nothing and gives the client up by itself, as for a real loss. Told nothing
  // either, the client gives its connection up once its own time-out has passed.
  if (const std::optional cause = std::exchange(_lostWithoutPeer, std::nullopt)) OnLost(*cause);
  if (!_peer) return;
  const auto silentSince = std::max(*_simulatedLossSince, _peerOpened);
  if (std::chrono::steady_clock::now() - silentSince < _timeout) return;
  const bool connected = _state != RoomClientState::ConnectingToMasterServer &&
                         _state != RoomClientState::ConnectingToGameServer;
  const RoomDisconnectCause cause = _state == RoomClientState::Disconnecting
                                        ? RoomDisconnectCause::DisconnectByClientLogic
                                    : connected ? RoomDisconnectCause::ClientTimeout
                                                : RoomDisconnectCause::ExceptionOnConnect;
  enet_peer_reset(_peer);
  _peer = nullptr;
  OnLost(cause);
}

void RoomClient::Disconnect() {
  if (!_peer || _state == RoomClientState::Disconnecting) return;
  if (_peer->state == ENET_PEER_STATE_CONNECTED) {
    ReleaseHeld();
    enet_peer_disconnect(_peer,
                         static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByClientLogic));
    SetState(RoomClientState::Disconnecting);
    return;
  }
  enet_peer_reset(_peer);
  _peer = nullptr;
  _lostWithoutPeer = RoomDisconnectCause::DisconnectByClientLogic;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  if (_state != RoomClientState::ConnectedToMasterServer || !IsRoomName(name) ||
      !AreUsable(options)) {
    return false;
  }
  Ask(CreateRoomMessage{name, options});
  return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (_state != RoomClientState::ConnectedToMasterServer || !IsRoomName(name)) return false;
  Ask(JoinRoomMessage{name});
  return true;
}

bool RoomClient::JoinRandomRoom(const std::string& lobby, const std::string& filter) {
  if (_state != RoomClientState::ConnectedToMasterServer ||
      !IsText(lobby, 0, RoomLimits::LobbyBytes) || !IsText(filter, 0, RoomLimits::FilterBytes)) {
    return false;
  }
  Ask(JoinRandomMessage{lobby, filter});
  return true;
}

bool RoomClient::RejoinRoom(const std::string& name) {
  if (!_ticket || _ticket->Name != name) return false;
  return RejoinRoom(*_ticket);
}

bool RoomClient::RejoinRoom(const RoomTicket& ticket) {
  if (_state != RoomClientState::ConnectedToMasterServer || !IsRoomName(ticket.Name)) return false;
  _ticket = ticket;
  Ask(RejoinMessage{ticket.Name, ticket.Secret});
  return true;
}

bool RoomClient::LeaveRoom() {
  if (_state != RoomClientState::Joined) return false;
  Send(LeaveMessage{});
  SetState(RoomClientState::Leaving);
  return true;
}

bool RoomClient::CloseRoom() {
  if (_state != RoomClientState::Joined || !_room) return false;
  Send(CloseRoomMessage{});
  _room->IsOpen = false;
  return true;
}

bool RoomClient::RaiseEvent(std::span<const std::uint8_t> payload,
                            const RoomEventOptions& options) {
  if (_state != RoomClientState::Joined || payload.size() > RoomLimits::EventBytes) return false;
  Send(RaiseEventMessage{options.Code, options.IsCached, payload});
  return true;
}

bool RoomClient::ReconnectAndRejoin() {
  if (_peer || !_ticket || _address.empty()) return false;
  return Open(RoomServerRole::Game, RoomClientState::ConnectingToGameServer,
              RejoinMessage{_ticket->Name, _ticket->Secret});
}

bool RoomClient::ReconnectToMaster() {
  if (_peer || _address.empty()) return false;
  return Open(RoomServerRole::Name, RoomClientState::ConnectingToMasterServer);
}

void RoomClient::Ask(RoomClientMessage request) {
  Send(request);
  _request = std::move(request);
  SetState(RoomClientState::Joining);
}

void RoomClient::Move(std::uint16_t port) {
  std::optional address = ParseEndpoint(_address);  // it parsed when the client connected
  if (!address) return;
  address->port = port;
  // The old connection is closed at once: the host has a slot for one more, and nothing of it is
  // waited for. The role stays: a request for a new seat is on the master, a rejoin in the game.
  enet_peer_disconnect_now(_peer,
                           static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByClientLogic));
  _peer = nullptr;
  _address = FormatEndpoint(*address);
  if (!Open(_role, RoomClientState::ConnectingToGameServer, *_request))
    _lostWithoutPeer = RoomDisconnectCause::ExceptionOnConnect;
}

void RoomClient::Send(const RoomClientMessage& message) {
  const std::vector<std::uint8_t> bytes = Encode(message);
  // Held until the next service reads what came, to leave with its acknowledgements.
  _held.push_back(enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void RoomClient::SetState(RoomClientState next) {
  const RoomClientState previous = std::exchange(_state, next);
  if (previous != next) _listener.OnStateChanged(previous, next);
}

void RoomClient::OnReceive(std::span<const std::uint8_t> bytes) {
  RoomDecoded decoded = DecodeServerMessage(bytes);
  if (!decoded.Value) {
    Log::Error("[Rooms] The server at {} sent a malformed message: {}", _address, decoded.Fault);
    enet_peer_disconnect_now(
        _peer, static_cast<enet_uint32>(RoomDisconnectCause::DisconnectByClientLogic));
    _peer = nullptr;
    return OnLost(RoomDisconnectCause::DisconnectByServerReasonUnknown);
  }
  OnServerMessage(*decoded.Value);
}

void RoomClient::OnServerMessage(RoomServerMessage& message) {
  std::visit(
      Overloaded{
          [&](WelcomeMessage&) {
            if (_welcomed) return;
            _welcomed = true;
            if (std::optional ask = std::exchange(_askOnWelcome, std::nullopt))
              return Ask(std::move(*ask));
            _role = RoomServerRole::Master;
            SetState(RoomClientState::ConnectedToMasterServer);
            _listener.OnConnectedToMaster();
          },
          [&](RoomCreatedMessage& m) { _listener.OnRoomCreated(m.Name); },
          [&](JoinedMessage& m) {
            _room =
                CurrentRoom{m.Name, m.ActorNumber, m.IsOpen, m.MaxPlayers, std::move(m.Players)};
            _ticket = RoomTicket{m.Name, m.Secret};
            ForgetRequest();
            _role = RoomServerRole::Game;
            SetState(RoomClientState::Joined);
            _listener.OnJoinedRoom(m.Name);
          },
          [&](JoinFailedMessage& m) {
            ForgetRequest();
            _role = RoomServerRole::Master;
            SetState(RoomClientState::ConnectedToMasterServer);
            _listener.OnJoinFailed(m.Operation, m.Code, m.Text);
          },
          [&](PlayerEnteredMessage& m) {
            if (!_room) return;
            std::vector<RoomPlayer>& players = _room->Players;
            std::erase_if(players, [&](const RoomPlayer& p) {
              return p.ActorNumber == m.Player.ActorNumber;
            });
            players.push_back(m.Player);
            _listener.OnPlayerEntered(m.Player);
          },
          [&](PlayerLeftMessage& m) {
            if (!_room) return;
            std::vector<RoomPlayer>& players = _room->Players;
            const auto seat =
                std::ranges::find(players, m.Player.ActorNumber, &RoomPlayer::ActorNumber);
            if (seat != players.end() && m.IsInactive) seat->IsActive = false;
            if (seat != players.end() && !m.IsInactive) players.erase(seat);
            _listener.OnPlayerLeft(m.Player, m.IsInactive);
          },
          [&](EventMessage& m) {
            // Events relayed before the server took a leave are no longer this client's.
            if (_state != RoomClientState::Joined) return;
            _listener.OnEvent({m.Code, m.SenderActor, m.SenderUserId, m.Payload});
          },
          [&](LeftMessage&) {
            _room.reset();
            _ticket.reset();
            _role = RoomServerRole::Master;
            SetState(RoomClientState::ConnectedToMasterServer);
            _listener.OnLeftRoom();
          },
          [&](EventRefusedMessage& m) { _listener.OnEventRefused(m.Code); },
          [&](MovedMessage& m) {
            if (_state != RoomClientState::Joining || !_request) return;
            if (++_moves <= MostMoves) return Move(m.Port);
            const RoomOperation operation = OperationOf(*_request);
            ForgetRequest();
            _role = RoomServerRole::Master;
            SetState(RoomClientState::ConnectedToMasterServer);
            _listener.OnJoinFailed(operation, RoomReturnCode::ServerFull, "Moved on too often");
          },
      },
      message);
}

void RoomClient::ForgetRequest() {
  _request.reset();
  _moves = 0;
}

void RoomClient::OnLost(RoomDisconnectCause cause) {
  const RoomServerRole role = _role;
  ForgetRequest();
  _room.reset();
  _welcomed = false;
  SetState(RoomClientState::Disconnected);
  _listener.OnDisconnected(cause, role);
}

}  // namespace quarn
