/*
 * Turns the game's room requests into calls on the room client, and the client's reports into
 * stream events and matchmaking callbacks. A request for a room goes through `Request`, which
 * sends it when the client is on the master server, keeps it waiting while the client is on its
 * way, or refuses it. `Update` drives the rest: it runs the deferred reports, then services the
 * client. The seat's secret is saved on joining and removed when the seat is given up, so a rejoin
 * can work after a restart.
 */
#include "net/adapters/room_service_adapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/text/hex.h"
#include "core/util/enums.h"

namespace quarn {
namespace {

// Goes by the cause's number, both ends included, so renumbering the enum would change what counts
// as a refusal.
bool IsRefusalOfService(RoomDisconnectCause cause) {
  // Bad or expired credentials and a full server: trying the room again would not help.
  const auto number = static_cast<std::uint32_t>(cause);
  return number >= 9 && number <= 12;
}

}  // namespace

RoomServiceAdapter::RoomServiceAdapter(const RoomServiceSettings& settings,
                                       const Guid& localPlayerId, const IClock& clock,
                                       IPreferences& preferences)
    : _settings(settings),
      _localPlayerId(localPlayerId),
      _clock(clock),
      _preferences(preferences),
      _localHost(settings.LocalPort) {}

// The chains are separated by semicolons, narrowest first. For level 5 they ask for level 5, then
// 4 to 6, then 3 to 7. The bounds aren't clamped: level 1 gives a lowest bound of -1.
std::string RoomServiceAdapter::RandomRoomFilter(const MatchmakingCriteria& criteria) {
  const int type = static_cast<int>(criteria.BattleType);
  const int level = criteria.Level;
  const int version = criteria.MatchmakingVersion;
  // Each chain tests the battle type: a looser level must never pair a duel with a co-op room.
  return fmt::format(
      "{0} = {1} AND {2} = {3} AND {4} = {5};"
      "{0} = {1} AND {2} >= {6} AND {2} <= {7} AND {4} = {5};"
      "{0} = {1} AND {2} >= {8} AND {2} <= {9} AND {4} = {5}",
      BattleTypeProperty, type, LevelRoomProperty, level, MatchmakingVersionProperty, version,
      level - 1, level + 1, level - 2, level + 2);
}

void RoomServiceAdapter::StartClient() {
  const RoomClientState state = _client.State();
  if (state != RoomClientState::None && state != RoomClientState::Disconnected) return;
  _client.SetDisconnectTimeout(std::chrono::milliseconds(_settings.DisconnectTimeoutMs));
  // Set before connecting, because `Update` does nothing until then: the error deferred below
  // would never be reported.
  _started = true;
  if (!_client.Connect(ServerAddress(), _localPlayerId.ToString())) {
    Log::Error("[Rooms] Can't reach the room service at '{}'", _client.ServerAddress());
    _deferred.emplace_back([this] { _connectionErrors.OnNext({}); });
  }
}

void RoomServiceAdapter::ReconnectToMaster() {
  if (_client.ServerRole() == RoomServerRole::Name) return StartClient();
  // Called for its effect, not its result: with no server configured it claims the local port, so
  // this copy takes over the hosting if the former host has gone.
  ServerAddress();
  _client.ReconnectToMaster();
}

void RoomServiceAdapter::Update() {
  if (!_started || _clock.UptimeMs() < _nextSyncMs) return;
  // Whole milliseconds: 1000 / 15 gives 66. The next servicing is counted from now, so a long
  // frame delays it and causes no burst of catching up.
  _nextSyncMs = _clock.UptimeMs() + 1000 / TickRate;

  // Reported by index: a report may ask for something that is refused, and so defers another.
  for (std::size_t i = 0; i < _deferred.size(); ++i) {
    // A copy, since a report that defers another may make the vector move its elements while this
    // one still runs.
    const std::function<void()> report = _deferred[i];
    report();
  }
  // Cleared before the client is serviced: a refusal deferred from inside `Service` then survives
  // until the next round.
  _deferred.clear();
  _client.Service();
}

void RoomServiceAdapter::JoinRandomRoom(const MatchmakingCriteria& criteria) {
  Log::Info("[Photon] Start Searching room for level {}", criteria.Level);
  const std::string filter = RandomRoomFilter(criteria);
  Log::Info("[Photon] SqlFiler: {}", filter);
  // The filter is captured by value, as the request may be sent long after this call has returned.
  Request(RoomOperation::JoinRandom,
          [this, filter] { return _client.JoinRandomRoom(RandomMatchmakingLobby, filter); });
}

void RoomServiceAdapter::CreateAndJoinRoom(const std::string& roomName,
                                           const MatchmakingCriteria& criteria) {
  // The lobby and the three properties must match what `JoinRandomRoom` searches by, or no search
  // finds this room. The seat time is turned from seconds into milliseconds: 10 becomes 10000.
  const RoomOptions options{
      .MaxPlayers = 2,
      .PlayerTtlMs = static_cast<std::uint32_t>(PlayerTtl() * 1000),
      .IsVisible = true,
      .Lobby = RandomMatchmakingLobby,
      .Properties = {{LevelRoomProperty, criteria.Level},
                     {BattleTypeProperty, static_cast<int>(criteria.BattleType)},
                     {MatchmakingVersionProperty, criteria.MatchmakingVersion}}};
  Request(RoomOperation::Create,
          [this, roomName, options] { return _client.CreateRoom(roomName, options); });
}

void RoomServiceAdapter::CreateRoom(const std::string& roomName) {
  const RoomOptions options{.MaxPlayers = 2,
                            .PlayerTtlMs = static_cast<std::uint32_t>(PlayerTtl() * 1000),
                            .IsVisible = false};
  Request(RoomOperation::Create,
          [this, roomName, options] { return _client.CreateRoom(roomName, options); });
}

void RoomServiceAdapter::JoinRoom(const std::string& roomName) {
  Request(RoomOperation::Join, [this, roomName] { return _client.JoinRoom(roomName); });
}

void RoomServiceAdapter::RejoinRoom(const std::string& roomName) {
  Request(RoomOperation::Rejoin, [this, roomName] {
    if (_client.RejoinRoom(roomName)) return true;
    // After a restart the seat's secret is known only from the preferences.
    const std::optional<RoomTicket> saved = SavedSeat();
    // The preferences hold one seat only, so its name is compared first: the secret of another
    // room's seat is of no use here.
    return saved && saved->Name == roomName && _client.RejoinRoom(*saved);
  });
}

void RoomServiceAdapter::ReconnectAndRejoin() {
  ServerAddress();
  _client.ReconnectAndRejoin();
}

// Does nothing unless the client is joined. The matchmaking is told before the client leaves, so
// its callback runs while the room is still current.
void RoomServiceAdapter::LeaveRoom() {
  if (!_client.Room() || _client.State() != RoomClientState::Joined) return;
  if (_matchmaking) _matchmaking->OnLeaveBattle();
  _client.LeaveRoom();
  ForgetSeat();
}

void RoomServiceAdapter::QuitRoom() {
  if (!_client.Room() || _client.State() != RoomClientState::Joined) return;
  Log::Info("[Rooms] Quitting the room {} for good", _client.Room()->Name);
  _client.LeaveRoom();
  ForgetSeat();
}

void RoomServiceAdapter::CloseRoom() {
  Log::Info("Close room");
  if (_client.Room()) _client.CloseRoom();
}

void RoomServiceAdapter::SendEvent(std::span<const std::uint8_t> message) {
  if (_client.State() != RoomClientState::Joined) return;
  if (!_client.RaiseEvent(message, {.Code = CommandEventCode, .IsCached = true}))
    Log::Error("[Rooms] A record of {} bytes is too long for the room", message.size());
}

std::string RoomServiceAdapter::CurrentRoomName() const {
  const std::optional<CurrentRoom>& room = _client.Room();
  return room ? room->Name : std::string();
}

// The cast needs both enums to keep the same order: `Joined` is 10 in `NetworkState`, and must be
// 10 in the client's enum too.
void RoomServiceAdapter::OnStateChanged(RoomClientState previous, RoomClientState next) {
  Log::Info("{} -> {}", EnumName(previous), EnumName(next));
  // The client numbers its states as the game does.
  _stateChanges.OnNext(static_cast<NetworkState>(next));
}

void RoomServiceAdapter::OnConnectedToMaster() {
  Log::Info("OnConnectedToMaster Server: {}", _client.ServerAddress());
  SendPending();
}

// The server that was lost decides what follows. Without the name server there is no service, so
// the waiting request fails and a connection error goes out. Losing the game server may leave the
// seat open, so the matchmaking hears of a disconnect, unless the service refused the player. The
// master server is simply connected to again.
void RoomServiceAdapter::OnDisconnected(RoomDisconnectCause cause, RoomServerRole role) {
  switch (role) {
    case RoomServerRole::Name:
      // For a join by name, any code but `GameDoesNotExist` tells the matchmaking that the room
      // may still exist.
      if (_pending) ReportFailure(_pending->Operation, RoomReturnCode::ServerFull, "No service");
      _pending.reset();
      _connectionErrors.OnNext({});
      break;
    case RoomServerRole::Game:
      Log::Info("OnGameServerDisconnected:{}", Name(cause));
      if (IsRefusalOfService(cause)) {
        LeaveRoom();
      } else if (_matchmaking) {
        _matchmaking->OnDisconnected();
      }
      break;
    case RoomServerRole::Master:
      ReconnectToMaster();
      break;
  }
  Log::Info("OnDisconnected: {}", Name(cause));
}

void RoomServiceAdapter::OnRoomCreated(const std::string& roomName) {
  if (_matchmaking) _matchmaking->OnRoomCreated(roomName);
}

void RoomServiceAdapter::OnJoinedRoom(const std::string& roomName) {
  _strangersEvents = 0;
  // Saved before the callback, so the secret is already stored whatever the matchmaking does next.
  SaveSeat();
  if (_matchmaking) _matchmaking->OnJoinedRoom(IsHost(), roomName);
}

void RoomServiceAdapter::OnJoinFailed(RoomOperation operation, RoomReturnCode code,
                                      std::string_view message) {
  // Only a failed rejoin discards the saved seat; a failed search or creation says nothing about
  // it.
  if (operation == RoomOperation::Rejoin) ForgetSeat();
  ReportFailure(operation, code, message);
  // The callback above may have asked for another room, such as creating one after a search found
  // none. If that request had to wait and the client is back on the master server, it goes out
  // now.
  SendPending();
}

void RoomServiceAdapter::OnLeftRoom() {
  // Sends a request made while leaving, if the master server is already reached; otherwise
  // `OnConnectedToMaster` does it.
  SendPending();
}

void RoomServiceAdapter::OnPlayerEntered(const RoomPlayer&) {
  const std::optional<CurrentRoom>& room = _client.Room();
  // Both seats are taken at two players. Only the host asks, so the room gets one request and not
  // one from each device.
  if (room && IsHost() && room->PlayerCount() == 2) CloseRoom();
}

void RoomServiceAdapter::OnPlayerLeft(const RoomPlayer& player, bool isInactive) {
  Log::Info("User Left Room. Inactive : {}", isInactive ? "True" : "False");
  if (!_matchmaking || player.UserId == _client.UserId()) return;
  // An inactive player's seat is still kept, so the enemy may return; otherwise it is gone for
  // good.
  if (isInactive) {
    _matchmaking->OnEnemyDisconnected();
  } else {
    _matchmaking->OnEnemyLeaveBattle();
  }
}

void RoomServiceAdapter::OnEvent(const RoomEvent& event) {
  if (event.Code != CommandEventCode) return;
  // The server names the sender; the record's own claim is checked against it later.
  const std::optional<Guid> sender = Guid::Parse(event.SenderUserId);
  if (!sender) return OnStrangersEvent(event.SenderActor);
  _receivedEvents.OnNext({.Message = event.Payload,
                          .SenderId = *sender,
                          .IsFromHost = event.SenderActor == HostActor});
}

void RoomServiceAdapter::OnStrangersEvent(int actor) {
  // Only a hostile client joins under a user id that no game gives. None of its events is read;
  // the first is told, as a plain line (it is not this device's fault), the rest only counted.
  if (_strangersEvents++ == 0)
    Log::Info("[Rooms] Dropped an event of actor {}, who is no player; the rest go untold", actor);
}

void RoomServiceAdapter::OnEventRefused(RoomReturnCode code) {
  // The other device will never see that record, so the two can't stay in step: the seat is
  // given up as when a reconnect gives up, and each device plays on against the bot. Records
  // still in flight are refused too, once the seat is gone.
  if (_client.State() != RoomClientState::Joined) return;
  Log::Error("[Rooms] The room refused a record ({}); the battle goes on offline", Name(code));
  LeaveRoom();
}

// One request can wait at a time: a newer one replaces it, and the replaced one gets no callback.
void RoomServiceAdapter::Request(RoomOperation operation, std::function<bool()> send) {
  switch (_client.State()) {
    case RoomClientState::ConnectedToMasterServer:
      if (!send()) Refuse(operation, RoomReturnCode::InvalidOperation, "Refused by the client");
      return;
    case RoomClientState::Joining:
    case RoomClientState::Joined:
      return Refuse(operation, RoomReturnCode::InvalidOperation, "Already in a room");
    case RoomClientState::None:
    case RoomClientState::Disconnected:
      // Stored before connecting, so that the reports of the connection find it.
      _pending = Pending{operation, std::move(send)};
      return ReconnectToMaster();
    default:  // on its way to the server, or out of a room
      _pending = Pending{operation, std::move(send)};
  }
}

void RoomServiceAdapter::SendPending() {
  if (!_pending || _client.State() != RoomClientState::ConnectedToMasterServer) return;
  // Taken out before it is sent: a failure callback may queue a new request, which clearing the
  // slot afterwards would lose.
  Pending pending = std::move(*_pending);
  _pending.reset();
  if (!pending.Send())
    ReportFailure(pending.Operation, RoomReturnCode::InvalidOperation, "Refused");
}

void RoomServiceAdapter::Refuse(RoomOperation operation, RoomReturnCode code,
                                std::string_view message) {
  // The text is copied, because the view may no longer be valid when `Update` runs the report.
  _deferred.emplace_back([this, operation, code, text = std::string(message)] {
    ReportFailure(operation, code, text);
  });
}

void RoomServiceAdapter::ReportFailure(RoomOperation operation, RoomReturnCode code,
                                       std::string_view message) {
  if (!_matchmaking) return;
  switch (operation) {
    case RoomOperation::Create:
      return _matchmaking->OnRoomCreateFailed();
    case RoomOperation::JoinRandom:
      Log::Info("[Photon] Unable to find random room: {}", message);
      return _matchmaking->OnJoinRandomFailed();
    // Both end in the same callback, and only `GameDoesNotExist` marks the room as destroyed.
    case RoomOperation::Join:
    case RoomOperation::Rejoin:
      Log::Info("[Photon] Unable to find room: {}", message);
      return _matchmaking->OnJoinRoomFailed(static_cast<int>(code), message,
                                            code == RoomReturnCode::GameDoesNotExist);
  }
}

bool RoomServiceAdapter::IsHost() const {
  // Kept by the seat, so a host that rejoins after a restart is still the host.
  const std::optional<CurrentRoom>& room = _client.Room();
  return room && room->LocalActor == HostActor;
}

// More than a getter: with no server configured, it may start one on this machine.
std::string RoomServiceAdapter::ServerAddress() {
  return _settings.Server.empty() ? _localHost.Claim() : _settings.Server;
}

void RoomServiceAdapter::SaveSeat() {
  const std::optional<RoomTicket>& ticket = _client.Ticket();
  if (!ticket) return;
  // The secret comes first because hex digits contain no space, so the room's name may. Shortened
  // to two bytes, a secret of 1 and 2 for "My room" is stored as "0102 My room".
  _preferences.Set(SeatKey, fmt::format("{} {}", ToHex(ticket->Secret), ticket->Name));
  _preferences.Flush();
}

// Gives nothing when the entry is absent, has no space, isn't valid hex or has a secret of the
// wrong length.
std::optional<RoomTicket> RoomServiceAdapter::SavedSeat() const {
  const std::optional<std::string> saved = _preferences.Get(SeatKey);
  if (!saved) return std::nullopt;
  const std::size_t space = saved->find(' ');
  if (space == std::string::npos) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> secret = ParseHex(saved->substr(0, space));
  RoomTicket ticket{.Name = saved->substr(space + 1)};
  // The copy below writes as many bytes as were parsed, so a longer secret would run past the
  // ticket's array.
  if (!secret || secret->size() != ticket.Secret.size()) return std::nullopt;
  std::ranges::copy(*secret, ticket.Secret.begin());
  return ticket;
}

// Removes the saved copy only; the client's own ticket is not touched here.
void RoomServiceAdapter::ForgetSeat() {
  _preferences.Remove(SeatKey);
}

}  // namespace quarn
