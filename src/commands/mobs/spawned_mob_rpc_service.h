#pragma once

#include <algorithm>
#include <memory>

#include "commands/mobs/mob_movement_rpc_service.h"
#include "data/match/match_context.h"

namespace quarn {

/// Finds the mobs of the match.
class SpawnedMobRpcService {
 public:
  /// A mob, if found, and whether it walks another board than the local player's.
  struct SidedMob {
    std::shared_ptr<MobModel> Mob;
    bool IsEnemy = false;
  };

  SpawnedMobRpcService(const MatchContextProvider& match, const MobMovementRpcService& movement)
      : _match(match), _movement(movement) {}

  /// Living or dead, on either board. Null when neither lists it.
  std::shared_ptr<MobModel> GetSpawnedMob(const Guid& guid) const {
    return GetSpawnedMobWithEnemyFlag(guid).Mob;
  }
  SidedMob GetSpawnedMobWithEnemyFlag(const Guid& guid) const;

  /// A snapshot of the living mobs within reach of the board's towers: its own, and in co-op then
  /// the partner's on the row that the two boards share.
  Actors<MobModel> GetAliveMobs(const BattleContext& board, int battleTime) const;

 private:
  const MatchContextProvider& _match;
  const MobMovementRpcService& _movement;
};

inline bool IsAnyMobAlive(const BattleContext& board, int battleTime) {
  return std::ranges::any_of(board.SpawnedMobs,
                             [&](const auto& mob) { return mob->IsAliveAt(battleTime); });
}

/// Whether a boss phase goes on. Escorts that have yet to enter count too.
inline bool IsBossMobsAlive(const BattleContext& board, int battleTime) {
  return std::ranges::any_of(board.SpawnedMobs,
                             [&](const auto& mob) { return !mob->IsDeadAt(battleTime); });
}

}  // namespace quarn
