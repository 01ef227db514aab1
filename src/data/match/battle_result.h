#pragma once

#include <optional>

namespace quarn {

/// One part of what a battle pays.
struct BattleRewardModel {
  int Multiplier = 0;  // the win streak, in the part that it earns
  int Exp = 0;
  int Soft = 0;
  int Hard = 0;
  int Cards = 0;  // co-op only
};

/// How a battle ended for the local player.
struct BattleResultModel {
  std::optional<BattleRewardModel> BaseReward;
  std::optional<BattleRewardModel> WinStreakReward;
  std::optional<BattleRewardModel> AdditionalReward;
  int Wave = 0;  // reached in co-op

  /// The sum of the parts.
  BattleRewardModel OverallReward() const;
};

}  // namespace quarn
