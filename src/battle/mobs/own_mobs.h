#pragma once

#include "data/match/battle_context.h"

namespace quarn {

/// A snapshot of the mobs that walk the board's own path and live at that time. Unlike the
/// towers' view of a co-op board, it leaves out the partner's mobs on the row that the two share.
inline Actors<MobModel> GetOwnAliveMobs(const BattleContext& board, int battleTime) {
  Actors<MobModel> alive;
  for (const auto& mob : board.SpawnedMobs) {
    if (mob->IsAliveAt(battleTime)) alive.push_back(mob);
  }
  return alive;
}

}  // namespace quarn
