#pragma once

#include <deque>
#include <vector>

#include "support/battle_fixture.h"

namespace quarn {

/// An offline battle against the bot where mobs walk one path cell a second, and towers of any
/// make are put straight onto the boards.
class CombatBattle : public TestBattle {
 public:
  explicit CombatBattle(const std::function<void(GameDataProvider&)>& edit = {})
      : TestBattle({.Client = {.EditGameData = [edit](GameDataProvider& data) {
                      for (auto& row : data.Settings.MobsSpeedSettings.Settings) row.Speed = 1;
                      if (edit) edit(data);
                    }}}) {}

  /// A kind of tower that lives as long as the battle.
  TowerEntity& MakeTower(TowerAttackType attack, TowerSelectEnemyType select,
                         CharacteristicValues characteristics) {
    TowerEntity& tower = _towers.emplace_back();
    tower.Id = "tower.test" + std::to_string(_towers.size());
    tower.AttackType = attack;
    tower.AttackVisualType = AttackVisualType::Simple;
    tower.SelectEnemyType = select;
    tower.Characteristics = std::move(characteristics);
    if (!tower.Characteristics.contains(CharacteristicsType::AttackSpeed))
      tower.Characteristics[CharacteristicsType::AttackSpeed] = 1000;
    return tower;
  }

  /// Confirmed and shown, as the placement rules leave a tower.
  SpawnedTowerModel& PlaceTower(BattleContext& board, const TowerEntity& entity, int x = 0,
                                int y = 0) {
    auto tower = CreateSpawnedTower(entity, Core.Guids.New(), x, y);
    tower->IsSpawned = true;
    tower->IsSynced = true;
    tower->OwnerId = board.PlayerId;
    tower->SpawnTime = Data.Time.GetBattleTime(board);
    return *board.SpawnedTowers.emplace_back(tower);
  }

  /// `progress` path cells along, walking on.
  MobModel& PlaceMobAt(BattleContext& board, float progress, int health = 1000) {
    auto mob = PlaceMob(board, "mob.small", health);
    mob->SpawnBattleTime = Now() - static_cast<int>(progress * 1000);
    return *mob;
  }

  float Progress(const BattleContext& board, const MobModel& mob) {
    const PathCell cell = Commands.MobMovement.GetCell(board, mob);
    return static_cast<float>(cell.Index) + cell.Progress;
  }

  /// Fires the tower in the next step, with its attack due a little later, and answers what it
  /// filed.
  std::vector<ScheduledAttack> FireOnce(BattleContext& board, SpawnedTowerModel& tower) {
    tower.AttackTime = Now() + 100;
    const std::size_t before = board.ScheduledAttacks.size();
    Advance(FrameMs);
    return {board.ScheduledAttacks.begin() + static_cast<std::ptrdiff_t>(before),
            board.ScheduledAttacks.end()};
  }

  static std::vector<int> DamagesOf(const ScheduledAttack& attack) {
    std::vector<int> damages;
    for (const ScheduledDamage& damage : attack.Damages) damages.push_back(damage.Damage);
    return damages;
  }

 private:
  std::deque<TowerEntity> _towers;  // a deque, so that towers keep their address
};

}  // namespace quarn
