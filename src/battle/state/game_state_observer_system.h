#pragma once

#include "battle/state/local_context.h"
#include "net/adapters/network_state.h"

namespace quarn {

/// Where the game stands, as menus, music and rewards see it.
enum class GameState {
  ConnectingToBattle,
  ConnectedToRoom,
  ConnectedToBattle,  // the ordinary state in a battle
  ConnectingToMaster,
  ConnectedToMaster,  // the ordinary state in the menus
  MasterConnectionError,
  BattleTutorial,
};

/// Derives the `GameState` from what the device is doing and how it is connected.
class GameStateObserverSystem : Pinned {
 public:
  GameStateObserverSystem(const ReactiveProperty<LocalGameState>& local,
                          const ReactiveProperty<NetworkState>& network);

  const ReactiveProperty<GameState>& ReactiveGameState() const { return _gameState; }

 private:
  void Evaluate();

  const ReactiveProperty<LocalGameState>& _local;
  const ReactiveProperty<NetworkState>& _network;
  ReactiveProperty<GameState> _gameState{GameState::ConnectingToMaster};
  Subscription _localChanges;
  Subscription _networkChanges;
};

}  // namespace quarn
