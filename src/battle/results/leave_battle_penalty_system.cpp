/*
 * Works out the reward for a defeat in advance, parks it in the offline context and turns it into
 * commands when the game state becomes ConnectedToMaster. CalculatePenalty overwrites the parked
 * value, ClearPenalty empties it, and Charge takes it out.
 */
#include "battle/results/leave_battle_penalty_system.h"

#include <utility>

namespace quarn {

LeaveBattlePenaltySystem::LeaveBattlePenaltySystem(const BattleResultsService& results,
                                                   const MatchContext& match,
                                                   OfflineContext& offline, SaveSystem& saves,
                                                   InvokeCommandSystem& invoker,
                                                   const ReactiveProperty<GameState>& gameState)
    : _results(results),
      _match(match),
      _offline(offline),
      _saves(saves),
      _invoker(invoker),
      _stateChanges(gameState.Subscribe([this](GameState state) {
        if (state == GameState::ConnectedToMaster) Charge();
      })) {}

void LeaveBattlePenaltySystem::CalculatePenalty() {
  if (_match.BattleType != BattleType::ClassicPvp || _offline.IsBattleWithFriend) return;
  _offline.LeaveBattlePenalty = _results.GetBattleResult(/*isWinner=*/false).OverallReward();
  _saves.RequestSave();
}

void LeaveBattlePenaltySystem::Charge() {
  // Emptied before the commands go out, so another connection, even one raised while they run,
  // finds nothing left to charge.
  const auto penalty = std::exchange(_offline.LeaveBattlePenalty, std::nullopt);
  if (!penalty) return;
  _invoker.Invoke(BurningModeActivationCommandData{.IsActive = false});
  _invoker.Invoke(LeaveBattlePenaltyCommandData{
      .Exp = penalty->Exp, .Soft = penalty->Soft, .Hard = penalty->Hard});
  // Stores the emptied slot too, so that a restart doesn't charge the same loss again.
  _saves.RequestSave();
}

}  // namespace quarn
