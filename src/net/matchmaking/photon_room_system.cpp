/*
 * Turns requests to join, create, rejoin or leave a room into adapter calls, and the adapter's
 * callbacks into the next step. One request is kept at a time, with its callbacks, and the
 * connection status tells a late callback whether its answer is still wanted. A random search that
 * finds no room creates one. A lost connection goes to the reconnect system, or straight back to
 * the master server when there is no battle to return to.
 */
#include "net/matchmaking/photon_room_system.h"

#include <utility>

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr int RoomCodeCount = 10'000;

}  // namespace

PhotonRoomSystem::PhotonRoomSystem(const Room& room, MatchContextProvider& match,
                                   const PublicOnlineContext& profile,
                                   const GlobalSettingsEntity& settings, RandomService& random,
                                   GuidSource& guids, IAnalyticsRpcSystem& analytics)
    : _adapter(room.Adapter),
      _status(room.Connection.ConnectionStatus),
      _reconnect(room.Reconnect),
      _preferences(room.Preferences),
      _match(match),
      _profile(profile),
      _settings(settings),
      _random(random),
      _guids(guids),
      _analytics(analytics),
      _reconnectFailed(
          _reconnect.ReconnectFailed().Subscribe([this](auto) { GiveUpReconnecting(); })) {
  if (_adapter) _adapter->SetMatchmakingCallbacks(*this);
}

void PhotonRoomSystem::JoinRoom(BattleType battleType, OnJoined onJoined, OnFailed onFailed) {
  // Replacing the whole request also starts the count of create attempts afresh.
  _request = {/*IsRandom=*/true, battleType, std::move(onJoined), std::move(onFailed)};
  Log::Info("Join To Random Room");
  SearchRandomRoom();
}

void PhotonRoomSystem::JoinRoom(std::string_view code, BattleType battleType, OnJoined onJoined,
                                OnFailed onFailed) {
  // The request is set before the room is named, since PrivateRoomName reads its battle type. Not
  // being random, a failed join ends in FailRequest and never in a search.
  _request = {/*IsRandom=*/false, battleType, std::move(onJoined), std::move(onFailed)};
  _status = RoomConnectionStatus::Connecting;
  if (_adapter) _adapter->JoinRoom(PrivateRoomName(code));
}

void PhotonRoomSystem::CreateRoom(BattleType battleType, OnJoined onJoined, OnFailed onFailed) {
  _request = {/*IsRandom=*/false, battleType, std::move(onJoined), std::move(onFailed)};
  _status = RoomConnectionStatus::Creating;
  TryCreateRoom();
}

void PhotonRoomSystem::Rejoin() {
  const std::string roomName = _preferences.GetRoomName();
  if (roomName.empty()) return;

  // A failed rejoin forgets the saved name, so that the same room is not tried again.
  _request = {.Failed = [this] { _preferences.RemoveRoomName(); }};
  _status = RoomConnectionStatus::Rejoin;
  Log::Info("Rejoin to Room {}", roomName);
  if (_adapter) _adapter->RejoinRoom(roomName);
}

void PhotonRoomSystem::CancelSearch() {
  // The callbacks go first, so a join that still succeeds has nobody to tell; OnJoinedRoom then
  // sees `Canceling` and leaves the room.
  DropCallbacks();
  Leave(RoomConnectionStatus::Canceling);
  _match.Clear();
}

void PhotonRoomSystem::LeaveRoom() {
  // With this status a later OnDisconnected heads for the master server and starts no rejoin.
  Leave(RoomConnectionStatus::Disconnected);
}

void PhotonRoomSystem::CloseRoom() {
  if (_adapter) _adapter->CloseRoom();
}

void PhotonRoomSystem::OnJoinedRoom(bool isHost, const std::string& roomName) {
  Log::Info("Joined to Room {}", roomName);
  _reconnect.StopReconnect();
  // Copied out before the request is emptied and called last, since the callback may start a
  // request of its own.
  const OnJoined onJoined = _request.Joined;
  DropCallbacks();

  // A rejoin returns to a room whose name is already saved, so nothing is saved or announced; the
  // status stays `Rejoin`.
  if (_status == RoomConnectionStatus::Rejoin) return;
  // The cancel came while the join was on its way, so the device now sits in a room it no longer
  // wants.
  if (_status == RoomConnectionStatus::Canceling) {
    if (_adapter) _adapter->LeaveRoom();
    return;
  }

  _status = RoomConnectionStatus::Joined;
  _preferences.SaveRoomName(roomName);
  if (onJoined) onJoined(isHost);
}

void PhotonRoomSystem::OnJoinRoomFailed(int returnCode, std::string_view message,
                                        bool roomDestroyed) {
  const BattleStatus battleStatus = _match.GetContext().Status.Value();
  Log::Info(
      "Join Room Failed; code {}; message: {}; Connection status: {}; CurrentBattleStatus: {}",
      returnCode, message, EnumName(_status), EnumName(battleStatus));
  if (_status == RoomConnectionStatus::Canceling) return;

  if (!_request.IsRandom) return FailRequest();
  // A refused rejoin must never turn into a search for a new opponent.
  if (battleStatus != BattleStatus::Reconnect && !_reconnect.IsStarted() && !roomDestroyed)
    return SearchRandomRoom();

  // Here the battle can't be resumed: the tries stop and the battle is told there is no way back.
  _status = RoomConnectionStatus::Disconnected;
  _reconnect.StopReconnect();
  if (_battle) _battle->LeftBattle(/*canReturn=*/false);
}

void PhotonRoomSystem::OnJoinRandomFailed() {
  if (_status == RoomConnectionStatus::Canceling) return;
  Log::Info("Create New Room");
  TryCreateRoom();
}

void PhotonRoomSystem::OnRoomCreated(const std::string& roomName) {
  Log::Info("ROOM CREATED: {}", roomName);
}

void PhotonRoomSystem::OnRoomCreateFailed() {
  if (_status == RoomConnectionStatus::Canceling) return;
  // TryCreateRoom counts each attempt, the first included, so MaxCreateAttempts is the total and
  // not the number of retries.
  if (_request.CreateAttempts < MaxCreateAttempts) return TryCreateRoom();

  Log::Error("Unable to create a room in {} attempts", MaxCreateAttempts);
  FailRequest();
}

void PhotonRoomSystem::OnDisconnected() {
  if (_reconnect.IsStarted()) return;
  // A finished battle's room, or one given up (a rejoin that was still on its way when the tries
  // ran out ends here): only the way back to the master server is left.
  if (_match.GetContext().Is(BattleStatus::Finished) ||
      _status == RoomConnectionStatus::Disconnected) {
    if (_adapter) _adapter->ReconnectToMaster();
    return;
  }

  // Told before the status is read below: a cancel made during this call keeps the reconnect from
  // starting.
  if (_battle) _battle->LeftBattle(/*canReturn=*/true);
  // A wait that had not become a battle yet is given up, not returned to.
  if (_status != RoomConnectionStatus::Canceling) _reconnect.StartReconnect();
  _analytics.SendEvent("Game.Disconnected.Player");
}

void PhotonRoomSystem::OnLeaveBattle() {
  const MatchContext& match = _match.GetContext();
  // A battle already over keeps its outcome, and leaving its room is not reported as leaving the
  // battle.
  if (match.Is(BattleStatus::Finished) || match.Is(BattleStatus::Closed)) return;
  if (_status == RoomConnectionStatus::Canceling) return;

  _status = RoomConnectionStatus::Disconnected;
  if (_battle) _battle->LeftBattle(/*canReturn=*/false);
}

void PhotonRoomSystem::OnEnemyDisconnected() {
  ReportEnemyLeft(/*canReturn=*/true, "Game.Disconnected.Enemy");
}

void PhotonRoomSystem::OnEnemyLeaveBattle() {
  ReportEnemyLeft(/*canReturn=*/false, "Game.Leave.Enemy");
}

void PhotonRoomSystem::SearchRandomRoom() {
  _status = RoomConnectionStatus::Connecting;
  if (_adapter) _adapter->JoinRandomRoom(Criteria());
}

/// Under a new name each time, since the last may have been taken.
void PhotonRoomSystem::TryCreateRoom() {
  if (!_adapter) return;
  // Counted before the adapter is asked, so that a failure reported during the call already sees
  // this attempt.
  ++_request.CreateAttempts;
  if (_request.IsRandom) {
    _adapter->CreateAndJoinRoom(_guids.New().ToString(), Criteria());
  } else {
    // The code is padded to four digits, so 7 becomes 0007. No criteria are passed here: the
    // battle type and version are in the name instead.
    _adapter->CreateRoom(PrivateRoomName(fmt::format("{:04}", _random.Range(0, RoomCodeCount))));
  }
}

void PhotonRoomSystem::FailRequest() {
  // Taken out first and called last: if the handler starts a new request, the steps below would
  // otherwise wipe its callbacks and status.
  const OnFailed onFailed = _request.Failed;
  DropCallbacks();
  // Left in `Rejoin`, the invoker would drop the records of every later battle.
  _status = RoomConnectionStatus::Disconnected;
  if (onFailed) onFailed();
}

void PhotonRoomSystem::DropCallbacks() {
  _request.Joined = nullptr;
  _request.Failed = nullptr;
}

void PhotonRoomSystem::Leave(RoomConnectionStatus status) {
  // Set before the adapter leaves, so that any callback this raises already sees the new status.
  _status = status;
  _preferences.RemoveRoomName();
  if (!_adapter) return;

  _adapter->LeaveRoom();
  // A reconnect under way means the connection was lost; once its tries are stopped, the way back
  // to the master server has to be asked for here.
  if (_reconnect.IsStarted()) {
    _reconnect.StopReconnect();
    _adapter->ReconnectToMaster();
  }
}

void PhotonRoomSystem::GiveUpReconnecting() {
  // Marks the battle as left before the master server is tried, so a disconnect arriving later
  // doesn't start another rejoin. If the battle is already over, only the second step has an
  // effect.
  OnLeaveBattle();
  if (_adapter) _adapter->ReconnectToMaster();
}

void PhotonRoomSystem::ReportEnemyLeft(bool canReturn, std::string_view analyticsEvent) {
  // Once the battle is finished, the other player's leaving changes nothing and is not sent to
  // analytics either.
  if (_match.GetContext().Is(BattleStatus::Finished)) return;
  if (_battle) _battle->EnemyLeftBattle(canReturn);
  _analytics.SendEvent(analyticsEvent);
}

MatchmakingCriteria PhotonRoomSystem::Criteria() const {
  return {_request.BattleType, _settings.GameSettings.MatchmakingVersion, _profile.Level};
}

std::string PhotonRoomSystem::PrivateRoomName(std::string_view code) const {
  // Both players must build the same name to meet, so code, battle type and version all have to
  // match. The player's level is not part of it, unlike in Criteria.
  return fmt::format("{}_{}_{}", code, EnumName(_request.BattleType),
                     _settings.GameSettings.MatchmakingVersion);
}

}  // namespace quarn
