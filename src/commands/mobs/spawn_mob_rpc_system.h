#pragma once

#include "commands/mobs/spawned_mob_rpc_service.h"
#include "core/random/random_service.h"

namespace quarn {

/// A mob that is to enter a board.
struct MobArrival {
  const MobEntity& Entity;
  quarn::Guid Guid;
  int Time = 0;                        // battle ms
  int OverrideHealth = 0;              // 0 or less leaves it to the wave
  bool IgnoreSpawnTimeOffset = false;  // needn't keep its distance from the mob before
};

/// Puts mobs on the boards' lists, and takes the long dead off them.
class SpawnMobRpcSystem {
 public:
  SpawnMobRpcSystem(const MatchContextProvider& match, const SpawnedMobRpcService& mobs,
                    const GlobalSettingsEntity& settings, RandomService& random)
      : _match(match), _mobs(mobs), _settings(settings), _random(random) {}

  /// Does nothing without a board, or while the battle has no mobs afoot.
  void SpawnMob(BattleContext* board, const MobArrival& arrival) const;

  /// What a mob entering at that time starts with: its wave's health, or for a boss the segment's
  /// and that of every living mob within reach of the board's towers (in co-op, the partner's on
  /// the shared row too). -1 for a kind that the segment has no row for.
  int GetHealth(const BattleContext& board, const MobEntity& entity, int battleTime) const;

  void CleanDeadMobs(int battleTime) const;

 private:
  const MatchContextProvider& _match;
  const SpawnedMobRpcService& _mobs;
  const GlobalSettingsEntity& _settings;
  RandomService& _random;
};

}  // namespace quarn
