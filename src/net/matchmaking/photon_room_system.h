#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "commands/profile/progress_ports.h"
#include "commands/road/channels.h"
#include "core/random/random_service.h"
#include "data/entities/global_settings.h"
#include "data/match/match_context.h"
#include "data/player/game_context.h"
#include "net/matchmaking/room_preferences_repository.h"
#include "net/matchmaking/room_reconnect_system.h"

namespace quarn {

/// What the battle must hear of its room. Nothing is reported once the match is finished.
class ILeaveBattleRpcSystem {
 public:
  virtual ~ILeaveBattleRpcSystem() = default;

  /// The opponent dropped out and may come back, or has gone for good.
  virtual void EnemyLeftBattle(bool canReturn) = 0;

  /// This device lost the room and is trying to get back, or has left it or given up.
  virtual void LeftBattle(bool canReturn) = 0;
};

/// Finds, makes, joins and leaves the room that a battle is played in. One request stands at a
/// time: a new one replaces it, and at most one of its callbacks is called, once.
class PhotonRoomSystem final : public IRoomMatchmakingCallbacks, Pinned {
 public:
  using OnJoined = std::function<void(bool isHost)>;
  using OnFailed = std::function<void()>;

  /// How often a room's creation is tried before the request fails.
  static constexpr int MaxCreateAttempts = 5;

  /// The room's side of things.
  struct Room {
    IPhotonAdapter* Adapter;  // without one, no request is ever answered
    RoomConnectionInfoSystem& Connection;
    RoomReconnectSystem& Reconnect;
    RoomPreferencesRepository& Preferences;
  };

  PhotonRoomSystem(const Room& room, MatchContextProvider& match,
                   const PublicOnlineContext& profile, const GlobalSettingsEntity& settings,
                   RandomService& random, GuidSource& guids, IAnalyticsRpcSystem& analytics);

  void SetLeaveBattleSystem(ILeaveBattleRpcSystem& battle) { _battle = &battle; }

  /// Joins a stranger of about the player's level, or else makes a room and waits for one.
  void JoinRoom(BattleType battleType, OnJoined onJoined, OnFailed onFailed = {});

  /// Joins the friend who was given this code.
  void JoinRoom(std::string_view code, BattleType battleType, OnJoined onJoined, OnFailed onFailed);

  /// Makes a room for a friend, under a new four-digit code that its name starts with.
  void CreateRoom(BattleType battleType, OnJoined onJoined, OnFailed onFailed = {});

  /// Takes back the seat in the remembered room, if there is one. The room's history rebuilds the
  /// match, and the connection stays in `Rejoin` until the battle resumes.
  void Rejoin();

  /// Drops the request, the room and the match.
  void CancelSearch();

  void LeaveRoom();
  void CloseRoom();

  void OnJoinedRoom(bool isHost, const std::string& roomName) override;
  void OnJoinRoomFailed(int returnCode, std::string_view message, bool roomDestroyed) override;
  void OnJoinRandomFailed() override;
  void OnRoomCreated(const std::string& roomName) override;
  void OnRoomCreateFailed() override;
  void OnDisconnected() override;
  void OnLeaveBattle() override;
  void OnEnemyDisconnected() override;
  void OnEnemyLeaveBattle() override;

 private:
  struct Request {
    bool IsRandom = false;
    quarn::BattleType BattleType{};
    OnJoined Joined;
    OnFailed Failed;
    int CreateAttempts = 0;
  };

  void SearchRandomRoom();
  void TryCreateRoom();
  void FailRequest();
  void DropCallbacks();
  void Leave(RoomConnectionStatus status);
  void GiveUpReconnecting();
  void ReportEnemyLeft(bool canReturn, std::string_view analyticsEvent);
  MatchmakingCriteria Criteria() const;
  std::string PrivateRoomName(std::string_view code) const;

  IPhotonAdapter* _adapter;
  RoomConnectionStatus& _status;
  RoomReconnectSystem& _reconnect;
  RoomPreferencesRepository& _preferences;
  MatchContextProvider& _match;
  const PublicOnlineContext& _profile;
  const GlobalSettingsEntity& _settings;
  RandomService& _random;
  GuidSource& _guids;
  IAnalyticsRpcSystem& _analytics;
  ILeaveBattleRpcSystem* _battle = nullptr;
  Request _request;
  Subscription _reconnectFailed;
};

}  // namespace quarn
