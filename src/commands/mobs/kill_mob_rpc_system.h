#pragma once

#include "commands/economy/loot_rpc_system.h"
#include "commands/mobs/spawn_mob_rpc_system.h"

namespace quarn {

/// The ways in which a mob leaves the battle.
class KillMobRpcSystem {
 public:
  KillMobRpcSystem(const MatchContextProvider& match, const GameDataProvider& gameData,
                   const LootRpcSystem& loot, const SpawnMobRpcSystem& spawner)
      : _match(match), _gameData(gameData), _loot(loot), _spawner(spawner) {}

  /// Credits and pays the board's player. In PvP the mob may come back on the opponent's board, as
  /// `respawnGuid`; in co-op the partner is paid too.
  void Kill(BattleContext& board, MobModel& mob, const Guid& respawnGuid, int battleTime) const;

  /// Sweeps every mob but the bosses off both boards, with no reward.
  void FinishSegmentWave(int battleTime) const;

 private:
  LootModel RollLoot(const MobModel& mob) const;

  const MatchContextProvider& _match;
  const GameDataProvider& _gameData;
  const LootRpcSystem& _loot;
  const SpawnMobRpcSystem& _spawner;
};

/// Ends the mob's walk, with no reward. It stays listed for a while.
void RemoveMob(BattleContext& board, MobModel& mob, int battleTime);

}  // namespace quarn
