/*
 * Decides whether a tower may stand on a cell, puts towers on a board and takes them off, and
 * works out critical damage and the healing that stacking sets off. A tower may first be placed
 * unconfirmed, with IsSynced false; a later SpawnTower with `synced` confirms it instead of making
 * another. Buffs must stay in step with SpawnedTowers, so code that edits that list directly has
 * to lift and lay them itself, as the stacking command does.
 */
#include "commands/towers/tower_rules.h"

#include <cmath>

#include "commands/economy/wallet_rpc_system.h"
#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {

bool SpawnTowerRpcService::CanSpawnTower(const BattleContext& board, std::string_view towerId,
                                         int x, int y, bool synced) const {
  if (!_towers.Get(towerId)) {
    Log::Error("SpawnTowerRpcService: Unable to find TowerEntity with Id: {}", towerId);
    return false;
  }
  if (!CanPay(board)) return false;

  // Only the first tower found on the cell is judged. With `synced` it blocks once it is
  // confirmed; without, it blocks either way.
  const auto standing = std::ranges::find_if(
      board.SpawnedTowers, [&](const auto& tower) { return tower->X == x && tower->Y == y; });
  if (standing == board.SpawnedTowers.end()) return true;
  return synced && !(*standing)->IsSynced;
}

bool SpawnTowerRpcService::CanPay(const BattleContext& board) const {
  return quarn::CanPay(_wallets, board.PlayerId, _currencyId, board.NextTowerSpawnCost);
}

bool SpawnTowerRpcService::IsTileAvailable(const BattleContext& board, int x, int y) {
  return board.Map && board.Map->TileAt(x, y) == TileType::TowerPlace &&
         !HasConfirmedTower(board, x, y);
}

bool SpawnTowerRpcService::HasConfirmedTower(const BattleContext& board, int x, int y) {
  return std::ranges::any_of(board.SpawnedTowers, [&](const auto& tower) {
    return tower->X == x && tower->Y == y && tower->IsSynced;
  });
}

std::shared_ptr<SpawnedTowerModel> SpawnTowerRpcSystem::SpawnTower(BattleContext& board,
                                                                   int battleTime, const Guid& guid,
                                                                   std::string_view towerId, int x,
                                                                   int y, bool synced,
                                                                   int stacks) const {
  // Confirming matches by cell alone: the waiting tower keeps its own guid, id, spawn time and
  // stacks, and the arguments for these go unused. Its buffs and chameleon time were laid when it
  // was placed, so ApplySpawnedTower isn't run again; that would double them.
  if (synced) {
    auto& towers = board.SpawnedTowers;
    for (auto it = towers.begin(); it != towers.end(); ++it) {
      if ((*it)->X != x || (*it)->Y != y || (*it)->IsSynced) continue;
      // This copy keeps the tower alive through the erase, which also invalidates `it`, so the
      // loop must end there.
      std::shared_ptr<SpawnedTowerModel> tower = *it;
      tower->IsSynced = true;
      // To where the room's order puts it, as on a device that predicted nothing: the order of
      // towers is seen by whatever walks them.
      towers.erase(it);
      towers.push_back(tower);
      return tower;
    }
  }

  const TowerEntity* entity = _towers.Get(towerId);
  if (!entity) {
    Log::Error("SpawnTowerRpcSystem: Unable to find TowerEntity with Id: {}", towerId);
    return nullptr;
  }
  auto tower = CreateSpawnedTower(*entity, guid, x, y);
  tower->IsSynced = synced;
  tower->SpawnTime = battleTime;
  tower->Stacks = stacks;
  tower->OwnerId = board.PlayerId;
  board.SpawnedTowers.push_back(tower);
  // Comes last: it reads SpawnTime for a chameleon, and a buff tower missing from SpawnedTowers
  // would lose its buffs at once.
  ApplySpawnedTower(board, *tower);
  return tower;
}

void SpawnTowerRpcSystem::ApplySpawnedTower(BattleContext& board,
                                            const SpawnedTowerModel& tower) const {
  _buffs.ApplyTowerBuffs(board, tower);
  if (!tower.Entity->HasEffect(TowerEffect::Chameleon)) return;

  // The turn is stored as a moment of the battle, not a duration: a ChameleonTime of 5 on a tower
  // spawned at 100 gives 105.
  const float time = _characteristics.Get(&board, tower, CharacteristicsType::ChameleonTime, 0);
  board.ChameleonTowerDetails.push_back(
      {.ConversionTime = time + static_cast<float>(tower.SpawnTime), .TowerId = tower.Guid});
}

// The returned pointer keeps the removed tower readable, so a caller can place its successor on
// the same cell. Null means that no tower had the guid and nothing changed.
std::shared_ptr<SpawnedTowerModel> SpawnTowerRpcSystem::RemoveTower(BattleContext& board,
                                                                    Guid guid) {
  auto tower = FindActor(board.SpawnedTowers, guid);
  if (!tower) return nullptr;
  RemoveActor(board.SpawnedTowers, guid);
  // Or it would go on buffing its old neighbours.
  TowerBuffRpcSystem::RemoveBuffs(board, guid);
  return tower;
}

int CritService::ApplyCrit(const BattleContext& board, int damage) {
  // Halves round up, unlike in GetInt: a power of 2.5 on a damage of 1 gives 3, not 2.
  return TruncateToInt(std::floor(board.CritPower * static_cast<float>(damage) + 0.5f));
}

void StackTowersHealingRpcSystem::ApplyStackEffects(const Guid& playerId,
                                                    const SpawnedTowerModel& tower,
                                                    const SpawnedTowerModel& destination,
                                                    int battleTime) const {
  BattleContext* opponent = _match.GetEnemyBattleContext(playerId);
  if (!opponent) return;

  float share =
      _characteristics.Get(opponent, tower, CharacteristicsType::StackHealingPercentage, -1);
  // The destination's share counts only when the dragged tower's is negative, as the default of -1
  // is; the two are never added.
  if (share < 0) {
    share = _characteristics.Get(opponent, destination, CharacteristicsType::StackHealingPercentage,
                                 -1);
  }
  // Not `share < 0`: a NaN would heal every mob to nothing.
  if (!(share >= 0)) return;
  Log::Info("Healing percentage = {}", share);

  for (const auto& mob : _mobs.GetAliveMobs(*opponent, battleTime)) {
    const float healed =
        share * static_cast<float>(mob->MaxHealth) + static_cast<float>(mob->Health);
    // With a share of 0.25, a mob at 20 of 50 comes to 32.5 and ends at 32; one at 40 comes to 52
    // and is held to 50.
    mob->Health = std::min(mob->MaxHealth, TruncateToInt(healed));
  }
}

}  // namespace quarn
