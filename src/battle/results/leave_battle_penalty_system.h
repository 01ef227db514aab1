#pragma once

#include "battle/results/battle_results_service.h"
#include "battle/state/game_state_observer_system.h"
#include "battle/state/save_system.h"
#include "commands/road/invoke_command_system.h"

namespace quarn {

/// Killing the game is no way out of a lost PvP battle: the loss is saved when the battle starts,
/// dropped when it finishes, and charged at the next connection if it is still there.
class LeaveBattlePenaltySystem : Pinned {
 public:
  LeaveBattlePenaltySystem(const BattleResultsService& results, const MatchContext& match,
                           OfflineContext& offline, SaveSystem& saves, InvokeCommandSystem& invoker,
                           const ReactiveProperty<GameState>& gameState);

  void CalculatePenalty();
  void ClearPenalty() { _offline.LeaveBattlePenalty.reset(); }

 private:
  void Charge();

  const BattleResultsService& _results;
  const MatchContext& _match;
  OfflineContext& _offline;
  SaveSystem& _saves;
  InvokeCommandSystem& _invoker;
  Subscription _stateChanges;
};

}  // namespace quarn
