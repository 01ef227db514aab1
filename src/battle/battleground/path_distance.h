#pragma once

#include <cmath>
#include <limits>

#include "commands/mobs/mob_movement_rpc_service.h"
#include "data/match/match_context.h"

namespace quarn {

/// In path cells, between a mob and the point at `positionProgress` of the path of the board of
/// `isEnemy`; the largest float without that board, so that nothing there reacts.
inline float GetMobDistance(const MatchContextProvider& match,
                            const MobMovementRpcService& movement, const MobModel& mob,
                            float positionProgress, bool isEnemy) {
  const BattleContext* board = match.GetSide(isEnemy);
  if (!board) return std::numeric_limits<float>::max();
  const PathCell cell = movement.GetCell(*board, mob);
  const float point = static_cast<float>(Count(board->Map->Path)) * positionProgress;
  return std::abs(static_cast<float>(cell.Index) + cell.Progress - point);
}

}  // namespace quarn
