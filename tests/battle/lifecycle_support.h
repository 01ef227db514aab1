#pragma once

#include <string>

#include "support/battle_fixture.h"

namespace quarn {

/// Counts the writes of the player's save.
struct CountingSaveStore : IGameSaveStore {
  int Writes = 0;
  void SaveGameContext(const GameContext&) override { ++Writes; }
};

/// A client whose room the test plays: it has no adapter, so every record runs at once, and the
/// room's reports are made by calling the room system directly.
class RoomTestClient : public CountingSaveStore, public TestClient {
 public:
  explicit RoomTestClient(TestClientOptions options = {})
      : TestClient(WithSaves(std::move(options), *this)) {}

  LifecycleFloor& Lifecycle() { return Battle.Lifecycle; }
  MatchContext& Match() { return Data.Match.GetContext(); }
  BattleContext* Own() { return Data.Match.GetOwnContext(); }
  BattleContext* Enemy() { return Data.Match.GetEnemyContext(); }
  LocalGameState Local() const { return State.Local.ReactiveLocalGameState.Value(); }

  /// Searches a random room of `type`, and is let into one.
  void EnterRoom(BattleType type, bool isHost) {
    Lifecycle().Connect.ConnectToBattle(type);
    Net.Rooms.OnJoinedRoom(isHost, "room");
  }

  /// Another player's join, as the room would deliver it.
  Guid JoinStranger(bool isHost, BattleType type = BattleType::ClassicPvp) {
    const Guid stranger = Core.Guids.New();
    ConnectToBattleCommandData join = MakeJoin(GameData, {.Type = type});
    join.IsHost = isHost;
    join.ForceOffline = false;
    Invoke(ForPlayer(stranger, join));
    return stranger;
  }

  /// The other device's start of the battle.
  void StartFor(const Guid& host) {
    Invoke(ForPlayer(host, StartBattleCommandData{.Time = Data.Time.GetTime()}));
  }

 private:
  static TestClientOptions WithSaves(TestClientOptions options, CountingSaveStore& store) {
    auto edit = options.EditSetup;
    options.EditSetup = [edit, &store](ClientSetup& setup) {
      setup.Saves = &store;
      if (edit) edit(setup);
    };
    return options;
  }
};

}  // namespace quarn
