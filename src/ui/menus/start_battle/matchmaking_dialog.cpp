/*
 * Ties the loading dialog to the game state: it is shown in ConnectingToBattle and hidden in every
 * other state, and its cancel button runs StopSearching.
 */
#include "ui/menus/start_battle/matchmaking_dialog.h"

namespace quarn {

void MatchmakingDialogSystem::Start() {
  _following = _gameState.Subscribe([this](GameState state) {
    if (state == GameState::ConnectingToBattle) {
      _loading.ShowPopup(_texts.Get("battle.popup.matchmaking.title"),
                         _texts.Get("battle.popup.matchmaking.description"),
                         _texts.Get("common.cancel"), true, [this] { StopSearching(); });
    } else {
      _loading.HidePopup();
    }
  });
}

void MatchmakingDialogSystem::StopSearching() {
  const MatchContext& match = _match.GetContext();
  // Cancel counts in Waiting, Closed and None; in any other status the click changes nothing.
  if (!match.Is(BattleStatus::Waiting) && !match.Is(BattleStatus::Closed) &&
      !match.Is(BattleStatus::None))
    return;  // the battle has begun: too late to give up here
  _local.Set(LocalGameState::Idle);
  _rooms.CancelSearch();
}

}  // namespace quarn
