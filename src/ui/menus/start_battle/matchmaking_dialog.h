#pragma once

#include "battle/state/game_state_observer_system.h"
#include "core/localization/localization_manager.h"
#include "data/match/match_context.h"
#include "net/matchmaking/photon_room_system.h"
#include "ui/dialogs/loading_view.h"

namespace quarn {

/// The loading dialog while a rival is searched for, exactly while the game is connecting to a
/// battle; its cancel gives up the search, unless the battle has begun meanwhile.
class MatchmakingDialogSystem : Pinned {
 public:
  MatchmakingDialogSystem(LoadingPresenter& loading, const ReactiveProperty<GameState>& gameState,
                          ReactiveProperty<LocalGameState>& local, PhotonRoomSystem& rooms,
                          const MatchContextProvider& match, const LocalizationManager& texts)
      : _loading(loading),
        _gameState(gameState),
        _local(local),
        _rooms(rooms),
        _match(match),
        _texts(texts) {}

  void Start();

 private:
  void StopSearching();

  LoadingPresenter& _loading;
  const ReactiveProperty<GameState>& _gameState;
  ReactiveProperty<LocalGameState>& _local;
  PhotonRoomSystem& _rooms;
  const MatchContextProvider& _match;
  const LocalizationManager& _texts;
  Subscription _following;
};

}  // namespace quarn
