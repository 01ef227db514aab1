#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "net/adapters/room_service_adapter.h"
#include "support/test_client.h"

namespace quarn {

/// A whole client on a room service over real UDP, with its own preferences to outlive it.
struct NetClient {
  NetClient(std::uint64_t seed, const RoomServiceSettings& settings, MemoryPreferences& preferences)
      : Client({.Seed = seed,
                .Dev = {.SkipBattleTutorial = true, .SkipMenuTutorial = true},
                .EditGameData =
                    [](GameDataProvider& data) {
                      // The bot must not stand in while the other device is on its way.
                      data.Settings.GameSettings.EnemyWaitingTimeout = 1'000'000'000;
                    },
                .EditSetup = [settings](ClientSetup& setup) { setup.RoomServer = settings; },
                .Preferences = &preferences}) {}

  RoomServiceAdapter& Adapter() { return static_cast<RoomServiceAdapter&>(*Client.Net.Adapter); }
  NetworkState State() { return Client.Net.Network.ReactiveNetworkState().Value(); }
  bool OnServer() { return State() == NetworkState::ConnectedToMasterServer; }
  MatchContext& Match() { return Client.Data.Match.GetContext(); }
  bool InBattle() { return Match().Is(BattleStatus::InBattle); }
  Guid Player() { return Client.Data.Profile.PlayerGuid; }
  ConnectToBattleSystem& Connect() { return Client.Battle.Lifecycle.Connect; }

  TestClient Client;
};

/// Runs frames of every client until `isDone`, for at most a minute of real time: a bound against
/// a hang, which a busy machine must not reach.
template <class... Clients>
bool Pump(const std::function<bool()>& isDone, Clients&... clients) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!isDone() && std::chrono::steady_clock::now() < deadline) {
    (clients.Client.Advance(TestClient::FrameMs), ...);
    std::this_thread::yield();
  }
  return isDone();
}

/// Runs frames of every client in step with real time, as a window does, until `isDone` or `limit`.
template <class... Clients>
bool PumpInRealTime(const std::function<bool()>& isDone, std::chrono::milliseconds limit,
                    Clients&... clients) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t doneMs = 0;  // of game time, since the start
  while (!isDone()) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed > limit) return false;
    const std::int64_t dueMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    for (; doneMs + TestClient::FrameMs <= dueMs; doneMs += TestClient::FrameMs)
      (clients.Client.Advance(TestClient::FrameMs), ...);
    std::this_thread::yield();
  }
  return true;
}

}  // namespace quarn
