#include "battle/combat/tower_attack_system.h"

#include <algorithm>
#include <utility>

#include "battle/combat/strategy_table.h"

namespace quarn {

void TowerAttackSystem::Update() {
  const MatchContextProvider& match = _rules.Match;
  BattleContext* own = match.GetOwnContext();
  BattleContext* enemy = match.GetEnemyContext();
  if (!own || !enemy) return;

  // By player rather than by reference: a landing hit may end the match and drop its boards.
  const Guid ownPlayer = own->PlayerId;
  const Guid enemyPlayer = enemy->PlayerId;
  FireDueTowers(*own, false);
  if (BattleContext* board = match.GetBattleContext(enemyPlayer);
      board && (match.GetContext().Offline || board->IsBot))
    FireDueTowers(*board, true);
  LandDueAttacks(ownPlayer);
  LandDueAttacks(enemyPlayer);
}

void TowerAttackSystem::FireDueTowers(BattleContext& board, bool isEnemy) {
  if (!_rules.Match.GetContext().Is(BattleStatus::InBattle)) return;
  const int now = _rules.Time.GetBattleTime(board);
  // A snapshot: a firing may place, stack or remove towers.
  const Actors<SpawnedTowerModel> towers = board.SpawnedTowers;
  for (const auto& tower : towers) {
    const TowerEntity& entity = *tower->Entity;
    const int lookAhead = entity.IgnoreTimePredictionOffset ? 0 : LookAheadMs;
    if (entity.Type != TowerType::Active || !tower->IsSpawned || !tower->IsSynced ||
        SaturatingAdd(now, lookAhead) < tower->AttackTime)
      continue;
    if (!_rules.Match.GetContext().Is(BattleStatus::InBattle)) return;
    Fire(*tower, isEnemy, now);
  }
}

void TowerAttackSystem::Fire(SpawnedTowerModel& tower, bool isEnemy, int battleTime) {
  const int attackTime = std::max(tower.AttackTime, battleTime);
  if (const AttackStrategy strategy = StrategyFor(_strategies, tower.Entity->AttackType))
    strategy(_rules, tower, isEnemy, attackTime);

  // The rhythm goes on with or without targets, and an idle tower doesn't catch up in a burst.
  const int interval = _rules.Characteristics.GetInt(tower, CharacteristicsType::AttackSpeed, 1000);
  tower.AttackTime = SaturatingAdd(attackTime, interval / std::max(tower.Stacks, 1));
}

void TowerAttackSystem::LandDueAttacks(const Guid& boardPlayer) {
  BattleContext* board = _rules.Match.GetBattleContext(boardPlayer);
  if (!board || !_rules.Match.GetContext().Is(BattleStatus::InBattle)) return;
  const int now = _rules.Time.GetBattleTime(*board);

  bool anyDue = false;
  // By index and looked up again each time: landing attacks may file more, or end the match. A due
  // attack is moved out of its place, which only the erasure below reads after this: a board that
  // goes from under the walk is one of a match that is over, and lands nothing more.
  for (std::size_t i = 0;; ++i) {
    board = _rules.Match.GetBattleContext(boardPlayer);
    if (!board || i >= board->ScheduledAttacks.size()) break;
    if (board->ScheduledAttacks[i].ScheduledBattleTime > now) continue;
    anyDue = true;
    const ScheduledAttack attack = std::move(board->ScheduledAttacks[i]);
    _hits.HitMobs(attack);
  }
  board = _rules.Match.GetBattleContext(boardPlayer);
  if (anyDue && board) {
    std::erase_if(board->ScheduledAttacks,
                  [&](const ScheduledAttack& attack) { return attack.ScheduledBattleTime <= now; });
  }
}

}  // namespace quarn
