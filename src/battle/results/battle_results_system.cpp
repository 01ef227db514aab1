/*
 * Turns the stored winner into a result, publishes it for the dialog and sends its total as a
 * finish command; hiding the dialog empties the stream again.
 */
#include "battle/results/battle_results_system.h"

#include "core/constants/sound_map.h"

namespace quarn {

void BattleResultsSystem::OnBattleFinish() {
  const MatchContext& match = _match.GetContext();
  const bool isWinner = match.Winner == _match.LocalPlayerId();
  const bool isCoop = match.BattleType == BattleType::ClassicCoop;

  const BattleResultModel result =
      isCoop ? _service.GetCoopResult() : _service.GetBattleResult(isWinner);
  // Sent after the result is worked out, because GetBattleResult reads the burning mode flag and
  // would miss the bonus if it were already off.
  if (!isCoop && !_offline.IsBattleWithFriend) {
    _invoker.Invoke(BurningModeActivationCommandData{.IsActive = false});
  }
  _sound.Play(SoundMap::BattleResultShow);
  _results.OnNext(result);

  const BattleRewardModel reward = result.OverallReward();
  // The end is set against the match's start, so it is on the match's clock.
  const BattleContext* own = _match.GetOwnContext();
  _invoker.Invoke(FinishBattleCommandData{.Time = own ? _time.GetMatchTime(*own) : _time.GetTime(),
                                          .IsWinner = isWinner,
                                          .Exp = reward.Exp,
                                          .Soft = reward.Soft,
                                          .Hard = reward.Hard,
                                          .Cards = reward.Cards});
}

void BattleResultsSystem::HideBattleResults() {
  const auto& shown = _results.Value();
  // Once hidden, the value is empty, so a second call plays no sound.
  if (shown && shown->OverallReward().Soft > 0) _sound.Play(SoundMap::GiveBattleLoot);
  _results.OnNext(std::nullopt);
}

}  // namespace quarn
