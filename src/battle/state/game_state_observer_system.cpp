/*
 * Maps a pair of local and network state to one game state. A change of either property runs
 * Evaluate, which reads both, passes them through Derive and sets the result if there is one. With
 * a local Battle, for example, Joined gives ConnectedToBattle, and a later Disconnected gives
 * none, so ConnectedToBattle stays.
 */
#include "battle/state/game_state_observer_system.h"

#include <optional>

namespace quarn {
namespace {

/// None for a passing combination, which leaves the game state as it is.
std::optional<GameState> Derive(LocalGameState local, NetworkState network) {
  const auto when = [](bool holds, GameState state) {
    return holds ? std::optional(state) : std::nullopt;
  };
  const bool atMaster = network == NetworkState::ConnectedToMasterServer;
  const bool inRoom = network == NetworkState::Joined;

  switch (local) {
    case LocalGameState::Idle:
      if (atMaster) return GameState::ConnectedToMaster;
      return when(network == NetworkState::ConnectingToMasterServer ||
                      network == NetworkState::ConnectingToNameServer,
                  GameState::ConnectingToMaster);
    case LocalGameState::ConnectingToBattle:
      return GameState::ConnectingToBattle;
    case LocalGameState::ConnectedToRoom:
      return when(inRoom, GameState::ConnectedToRoom);
    case LocalGameState::Battle:
      return when(inRoom, GameState::ConnectedToBattle);
    // Once at the master server this yields none; the turn to Idle is what then gives
    // ConnectedToMaster.
    case LocalGameState::FinishingBattle:
      return when(!atMaster, GameState::ConnectingToMaster);
    case LocalGameState::BattleTutorial:
      return when(atMaster, GameState::BattleTutorial);
    case LocalGameState::ConnectionError:
      return when(network == NetworkState::Disconnected, GameState::MasterConnectionError);
    case LocalGameState::CreatingRoom:
    case LocalGameState::WaitingBattle:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The subscriptions are the last members of the class, so `_gameState` and both references exist
// before a callback can run Evaluate.
GameStateObserverSystem::GameStateObserverSystem(const ReactiveProperty<LocalGameState>& local,
                                                 const ReactiveProperty<NetworkState>& network)
    : _local(local),
      _network(network),
      _localChanges(local.Subscribe([this](LocalGameState) { Evaluate(); })),
      _networkChanges(network.Subscribe([this](NetworkState) { Evaluate(); })) {}

void GameStateObserverSystem::Evaluate() {
  if (const auto state = Derive(_local.Value(), _network.Value())) _gameState.Set(*state);
}

}  // namespace quarn
