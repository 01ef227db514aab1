#pragma once

#include "battle/combat/attack_landing.h"
#include "battle/combat/attacks/tower_attack_strategies.h"

namespace quarn {

/// The heartbeat of tower combat: fires the towers that are due on the boards this device
/// simulates, and lands the attacks that have fallen due on both boards.
class TowerAttackSystem {
 public:
  /// A tower decides this long before its attack time, so that the attack can reach the other
  /// device before it is shown.
  static constexpr int LookAheadMs = 200;

  TowerAttackSystem(const AttackRules& rules, HitMobSystem& hits)
      : _rules(rules), _hits(hits), _strategies(MakeAttackStrategies()) {}

  void Update();

 private:
  void FireDueTowers(BattleContext& board, bool isEnemy);
  void Fire(SpawnedTowerModel& tower, bool isEnemy, int battleTime);
  void LandDueAttacks(const Guid& boardPlayer);

  AttackRules _rules;
  HitMobSystem& _hits;
  AttackStrategies _strategies;
};

}  // namespace quarn
