/*
 * Starts following the match status when a start command completes, and turns each change into
 * menus, local state, results and the reconnecting flag. The subscription lasts until Closed, so a
 * later battle needs a start command of its own.
 */
#include "battle/lifecycle/change_battle_status_handle_system.h"

#include "core/log/log.h"

namespace quarn {

void ChangeBattleStatusHandleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (!record.Is<StartBattleCommandData>()) return;
  _penalty.CalculatePenalty();
  _statusChanges = _match.Status.Subscribe([this](BattleStatus status) { Follow(status); });
}

void ChangeBattleStatusHandleSystem::Follow(BattleStatus status) {
  // A pause of the tutorial's says nothing of the connection: the loading dialog stays as it is.
  if (status != BattleStatus::Pause && status != BattleStatus::None)
    _isReconnecting.Set(status == BattleStatus::Reconnect);
  switch (status) {
    case BattleStatus::Waiting:
      _local.ReactiveLocalGameState.Set(LocalGameState::WaitingBattle);
      _menus.Open(MenuType::Splash);
      break;
    case BattleStatus::InBattle:
      _menus.Open(MenuType::Battle);
      _local.ReactiveLocalGameState.Set(LocalGameState::Battle);
      break;
    case BattleStatus::Finished:
      _results.OnBattleFinish();
      // The penalty worked out at the start is dropped only here: a battle closed without
      // finishing doesn't clear it in this switch.
      _penalty.ClearPenalty();
      break;
    case BattleStatus::Closed:
      // Ends the following from within its own callback; the rest of this case still runs.
      _statusChanges.Dispose();
      _results.HideBattleResults();
      _menus.Open(MenuType::Splash);
      break;
    case BattleStatus::None:
    case BattleStatus::Reconnect:
    case BattleStatus::Pause:
      break;
  }
  Log::Info("Battle Status:{}", EnumName(status));
}

}  // namespace quarn
