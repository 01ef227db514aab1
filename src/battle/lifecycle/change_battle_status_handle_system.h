#pragma once

#include "battle/results/battle_results_system.h"
#include "battle/results/leave_battle_penalty_system.h"
#include "battle/state/open_menu_system.h"

namespace quarn {

/// Keeps the screen in step with a battle's status, from its start to its close.
class ChangeBattleStatusHandleSystem : Pinned {
 public:
  ChangeBattleStatusHandleSystem(const MatchContext& match, LocalContext& local,
                                 OpenMenuSystem& menus, BattleResultsSystem& results,
                                 LeaveBattlePenaltySystem& penalty)
      : _match(match), _local(local), _menus(menus), _results(results), _penalty(penalty) {}

  /// True while the battle waits for a lost connection, and the player should be told so.
  const ReactiveProperty<bool>& IsReconnecting() const { return _isReconnecting; }

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  void Follow(BattleStatus status);

  const MatchContext& _match;
  LocalContext& _local;
  OpenMenuSystem& _menus;
  BattleResultsSystem& _results;
  LeaveBattlePenaltySystem& _penalty;
  ReactiveProperty<bool> _isReconnecting{false};
  Subscription _statusChanges;
};

}  // namespace quarn
