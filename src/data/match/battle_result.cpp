/*
 * Adds up the reward parts that are present, field by field, with sums that saturate instead of
 * overflowing.
 */
#include "data/match/battle_result.h"

#include "core/util/numbers.h"

namespace quarn {

BattleRewardModel BattleResultModel::OverallReward() const {
  // Multiplier stays 0 in the sum, as a streak isn't an amount to add.
  BattleRewardModel sum;
  for (const auto& part : {BaseReward, WinStreakReward, AdditionalReward}) {
    if (!part) continue;
    sum.Exp = SaturatingAdd(sum.Exp, part->Exp);
    sum.Soft = SaturatingAdd(sum.Soft, part->Soft);
    sum.Hard = SaturatingAdd(sum.Hard, part->Hard);
    sum.Cards = SaturatingAdd(sum.Cards, part->Cards);
  }
  return sum;
}

}  // namespace quarn
