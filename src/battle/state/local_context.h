#pragma once

#include "core/random/guid.h"
#include "core/streams/stream.h"
#include "data/entities/tower_entity.h"

namespace quarn {

/// What this device is doing.
enum class LocalGameState {
  ConnectionError,
  Idle,
  ConnectingToBattle,
  CreatingRoom,
  ConnectedToRoom,
  WaitingBattle,
  Battle,
  FinishingBattle,
  BattleTutorial,
};

enum class MenuType { None, Main, Battle, Splash, Deck, Shop };

/// The running game's own state; never saved.
struct LocalContext {
  Guid SessionId;  // new at every start
  ReactiveProperty<LocalGameState> ReactiveLocalGameState{LocalGameState::Idle};
  MenuType OpenedMenu = MenuType::None;
  const TowerEntity* SelectedTower = nullptr;  // picked in the deck editor, waiting for a slot
};

/// Turns a failure to reach the room service into state, and the return to it back.
struct MasterServerConnectionSystem {
  LocalContext& Local;

  void OnConnectionError() { Local.ReactiveLocalGameState.Set(LocalGameState::ConnectionError); }
  void OnConnectionRestored() {
    if (Local.ReactiveLocalGameState.Value() == LocalGameState::ConnectionError)
      Local.ReactiveLocalGameState.Set(LocalGameState::Idle);
  }
};

}  // namespace quarn
