/*
 * Takes mobs off a board, either as a paid kill or as an unpaid sweep. Both go through RemoveMob,
 * which stamps a death time and leaves the mob listed. A kill also counts the mob and rolls its
 * loot, and the battle type decides whether the other board gets the mob or the same loot.
 */
#include "commands/mobs/kill_mob_rpc_system.h"

#include <algorithm>

#include "commands/waves/wave_rules.h"

namespace quarn {
namespace {

constexpr int KillLootLevel = 1;  // whatever the segment

const LootEntity* FindLootTable(const MobsLootSettingsEntity& tables, const MobEntity& mob) {
  // Bosses skip the lookup by level and type. For other mobs a missing row or type ends in null,
  // which RollLoot turns into empty loot.
  if (mob.IsBoss) return &tables.BossLoot;
  const auto* row = FindBy(tables.Settings, &MobLootSettingEntity::Level, KillLootLevel);
  const auto* table = row ? Find(row->Loot, mob.Type) : nullptr;
  return table && *table ? &**table : nullptr;
}

}  // namespace

void RemoveMob(BattleContext& board, MobModel& mob, int battleTime) {
  std::erase(board.LocalCache.InactiveMobs, mob.Guid);
  mob.DieTime = std::max(battleTime, 1);  // an earlier one would read as none
}

void KillMobRpcSystem::Kill(BattleContext& board, MobModel& mob, const Guid& respawnGuid,
                            int battleTime) const {
  RemoveMob(board, mob, battleTime);
  ++board.KilledMobs;
  const LootModel loot = RollLoot(mob);
  _loot.GiveInBattle(loot, board.PlayerId);

  const MatchContext& match = _match.GetContext();
  BattleContext* other = _match.GetEnemyBattleContext(board.PlayerId);
  // In the boss phase nothing comes back, so kills don't refill a board that was swept for the
  // boss.
  if (Allows(match.BattleType, BattleTypeAction::RespawnEnemyMob) && mob.Entity->EnemyRespawn &&
      match.Phase != BattlePhase::Boss) {
    _spawner.SpawnMob(other, {*mob.Entity, respawnGuid, battleTime});
  }
  if (other && Allows(match.BattleType, BattleTypeAction::MirrorMobKillReward))
    _loot.GiveInBattle(loot, other->PlayerId);
}

void KillMobRpcSystem::FinishSegmentWave(int battleTime) const {
  for (BattleContext* board : _match.GetBattleContexts()) {
    for (const auto& mob : board->SpawnedMobs) {
      // Mobs already gone are passed over, which keeps their first death time.
      if (!mob->Entity->IsBoss && !mob->IsGone()) RemoveMob(*board, *mob, battleTime);
    }
  }
}

LootModel KillMobRpcSystem::RollLoot(const MobModel& mob) const {
  const LootEntity* table = FindLootTable(_gameData.Settings.MobsLootSettingsEntity, *mob.Entity);
  if (!table) return {};

  // Both devices book this loot, so the roll follows from the mob alone.
  auto random = RandomService::WithoutHistory(static_cast<int>(std::hash<Guid>{}(mob.Guid)));
  LootModel loot = LootFactory(_gameData, random).Create(*table);
  // Boss loot grows with the segment index: an amount of 5 in segment 3 becomes 15.
  if (mob.Entity->IsBoss) {
    for (ItemLootModel& item : loot.Items)
      item.Amount = SaturatingMul(item.Amount, _match.GetContext().CurrentWaveSegment);
  }
  return loot;
}

}  // namespace quarn
