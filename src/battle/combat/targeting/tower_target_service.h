#pragma once

#include <array>

#include "battle/towers/tower_characteristics_service.h"
#include "commands/mobs/spawned_mob_rpc_service.h"

namespace quarn {

/// Chooses whom a tower shoots, by its kind's rule: the furthest along the path, the healthiest, a
/// draw, or those that frost or cracks have not yet worn down.
class TowerTargetService {
 public:
  /// What a rule stands on, for one tower on one side.
  struct Shot {
    const SpawnedTowerModel& Tower;
    BattleContext& Side;
    const TowerCharacteristicsService& Characteristics;
    const MobMovementRpcService& Movement;
    Actors<MobModel> Candidates;  // alive on the side, in its order
  };
  using Rule = Actors<MobModel> (*)(Shot& shot);

  TowerTargetService(const MatchContextProvider& match, const ITimeProvider& time,
                     const SpawnedMobRpcService& mobs, const MobMovementRpcService& movement,
                     const TowerCharacteristicsService& characteristics);

  /// In the order that strategies treat them. None outside a running battle.
  Actors<MobModel> GetTargets(const SpawnedTowerModel& tower, bool isEnemy) const;

 private:
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const SpawnedMobRpcService& _mobs;
  const MobMovementRpcService& _movement;
  const TowerCharacteristicsService& _characteristics;
  std::array<Rule, 7> _rules{};  // by `TowerSelectEnemyType`
};

/// How many path cells lie between the mob and the point at `positionProgress` of the path. The
/// largest float when the side has no board, so that nothing goes off.
float GetMobDistance(const MatchContextProvider& match, const MobMovementRpcService& movement,
                     const MobModel& mob, float positionProgress, bool isEnemy);

}  // namespace quarn
