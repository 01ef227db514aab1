#pragma once

#include "data/match/battle_context.h"
#include "data/match/time_provider.h"

namespace quarn {

/// A place on a board's path.
struct PathCell {
  int Index = 0;
  float Progress = 0;  // of the way to the next cell

  friend auto operator<=>(const PathCell&, const PathCell&) = default;
};

/// Where mobs stand. Nothing moves them: a place follows from the mob and the time alone, so every
/// device finds the same one.
class MobMovementRpcService {
 public:
  MobMovementRpcService(const MobsSpeedSettingsEntity& speeds, const ITimeProvider& time)
      : _speeds(speeds), _time(time) {}

  /// A mob that has walked the whole path stands on its last cell.
  PathCell GetCell(const BattleContext& board, int battleTime, const MobModel& mob) const;

  /// By this device's clock, so not for a command.
  PathCell GetCell(const BattleContext& board, const MobModel& mob) const {
    return GetCell(board, _time.GetBattleTime(board), mob);
  }

 private:
  const MobsSpeedSettingsEntity& _speeds;
  const ITimeProvider& _time;
};

}  // namespace quarn
