/*
 * Turns requests to build, merge, swap or power up towers into commands, once the matching rules
 * agree. Building draws a deck tower from one generator and a tile from another, then asks the
 * placement rules. Merging asks StackTowersService first whether the pair fits and only then for
 * the resulting tower, since outside the tutorial that second answer uses up a random draw. In a
 * tutorial battle, stacking and powering up a chosen tower go through the tutorial's gates.
 */
#include "battle/towers/tower_systems.h"

#include <algorithm>

#include "commands/match/match_records.h"
#include "core/log/log.h"

namespace quarn {
namespace {

bool HasEffect(const TowerEntity& tower, TowerEffect effect) {
  return Contains(tower.Effects, effect);
}

/// A tower place without a confirmed tower, searched from a random start so that every free tile
/// is as likely; (-1, -1) when the board has none.
std::pair<int, int> FindFreeTile(const BattleContext& board, RandomService& random) {
  if (!board.Map) return {-1, -1};
  const int width = board.Map->Width();
  const int count = width * board.Map->Height();
  const int start = random.Range(0, count);
  for (int i = 0; i < count; ++i) {
    // Wraps round the board once, row by row: with width 5, 15 tiles and start 13, i = 3 gives k =
    // 1, which is tile (1, 0).
    const int k = (start + i) % count;
    const int x = k % width;
    const int y = k / width;
    if (SpawnTowerRpcService::IsTileAvailable(board, x, y)) return {x, y};
  }
  return {-1, -1};
}

}  // namespace

// The product is shifted right by one before the cast back, so the new seed always fits a
// non-negative int: join seed 1 gives 2654435761 >> 1 = 1327217880.
void SpawnTowerSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const auto* join = record.As<ConnectToBattleCommandData>();
  if (!join) return;
  // Apart from the board's own generator, which starts from the same seed: the two sequences must
  // not walk in step. Unsigned, so that the mix wraps.
  _tiles.SetSeed(static_cast<int>(static_cast<unsigned>(join->Seed) * 2654435761U >> 1));
}

void SpawnTowerSystem::SpawnTower(bool isEnemy) {
  const BattleContext* side = _match.GetSide(isEnemy);
  if (!side) return;
  const auto& deck = side->SelectedTowerSet.Towers;
  // Must come before the draw: an empty deck has no valid index.
  if (deck.empty()) {
    Log::Error("[SpawnTowerSystem] The deck is empty");
    return;
  }
  const TowerEntity* tower = deck[static_cast<std::size_t>(_random.Range(0, Count(deck)))];
  SpawnTower(tower->Id, isEnemy);
}

void SpawnTowerSystem::SpawnTower(std::string_view towerId, bool isEnemy) {
  const BattleContext* side = _match.GetSide(isEnemy);
  if (!side) return;
  // The tile is drawn before the placement rules are asked, so a refused build still moves
  // `_tiles` on.
  const auto [x, y] = FindFreeTile(*side, _tiles);
  if (x < 0) {
    if (!isEnemy) Log::Info("no available tower positions");
    return;
  }
  if (!_placement.CanSpawnTower(*side, towerId, x, y, /*synced=*/false)) return;
  _invoker.Invoke(SpawnTowerCommandData{.TowerId = std::string(towerId),
                                        .X = x,
                                        .Y = y,
                                        .IsEnemy = isEnemy,
                                        .TowerGuid = _guids.New()});
}

bool StackTowersService::TowersCanBeStacked(const SpawnedTowerModel& tower,
                                            const SpawnedTowerModel& destinationTower) const {
  if (_match.GetContext().BattleType == BattleType::Tutorial && !_tutorial.StackEnabled)
    return false;
  const bool kindsMatch = tower.Entity->Id == destinationTower.Entity->Id ||
                          HasEffect(*tower.Entity, TowerEffect::CanStackWithAny) ||
                          HasEffect(*destinationTower.Entity, TowerEffect::CanStackWithAny);
  // Two towers at level 4 pass, two at 5 don't, and a 3 never joins a 4, whatever their effects.
  return kindsMatch && tower.Stacks == destinationTower.Stacks && tower.Stacks < MaxTowerStacks;
}

// Outside the tutorial, a call that finds a board and a deck draws from that board's Random, so
// ask only for a merge that is about to be sent.
const TowerEntity* StackTowersService::GetStackResultTower(const Guid& playerId) const {
  if (_match.GetContext().BattleType == BattleType::Tutorial)
    return _tutorial.GetStackResultTower();
  BattleContext* board = _match.GetBattleContext(playerId);
  if (!board) return nullptr;
  const auto* drawn = board->Random.Pick(board->SelectedTowerSet.Towers);
  return drawn ? *drawn : nullptr;
}

std::vector<SpawnedTowerModel*> StackTowersService::GetAvailableStackTowers(
    const Guid& playerId, const SpawnedTowerModel& tower) const {
  std::vector<SpawnedTowerModel*> available;
  const BattleContext* board = _match.GetBattleContext(playerId);
  if (!board) return available;
  for (const auto& candidate : board->SpawnedTowers) {
    if (TowersCanBeStacked(*candidate, tower)) available.push_back(candidate.get());
  }
  return available;
}

// Merging comes first: a tower with CanReplace that fits its target is merged, and the swap is
// left for pairs the rules turn down. A merge that finds no result tower ends with false, and no
// swap is tried.
bool StackTowersSystem::StackTowers(const SpawnedTowerModel& tower,
                                    const SpawnedTowerModel& destinationTower,
                                    const Guid& playerId) {
  if (_rules.TowersCanBeStacked(tower, destinationTower)) {
    const TowerEntity* result = _rules.GetStackResultTower(playerId);
    if (!result) {
      Log::Error("[StackTowersSystem] No tower to stack into for player {}", playerId.ToString());
      return false;
    }
    _invoker.Invoke(StackTowersCommandData{.TowerGuid = tower.Guid,
                                           .DestinationTowerGuid = destinationTower.Guid,
                                           .NewTowerGuid = _guids.New(),
                                           .NewTowerId = result->Id,
                                           .TargetUserId = playerId});
    return true;
  }
  // A swap moves towers of the sender's own board only; on another board it could never run.
  if (HasEffect(*tower.Entity, TowerEffect::CanReplace) && playerId == _match.LocalPlayerId()) {
    _invoker.Invoke(
        ReplaceTowersCommandData{.FirstTower = tower.Guid, .SecondTower = destinationTower.Guid});
  }
  return false;
}

// The tutorial's gate takes no player: it looks at the local player's own board.
bool PowerUpTowerSystem::CanPowerUpTower(const TowerEntity& tower, const Guid& playerId) const {
  return _match.GetContext().BattleType == BattleType::Tutorial
             ? _tutorial.CanPowerUp(tower.Id)
             : _rules.CanPowerUp(tower.Id, playerId, /*checkMoney=*/true).IsPossible;
}

bool PowerUpTowerSystem::TryPowerUpTower(const TowerEntity& tower, const Guid& playerId) {
  if (!CanPowerUpTower(tower, playerId)) return false;
  _invoker.Invoke(PowerUpTowerCommandData{.TowerId = tower.Id, .TargetPlayerId = playerId});
  return true;
}

bool PowerUpTowerSystem::TryPowerUpBestPossibleTower(const BattleContext& board) {
  const BestPowerUp best = _rules.CanPowerUpBestPossibleTower(board, /*checkMoney=*/true);
  // An empty id is the rules' answer that no kind qualifies.
  if (best.TowerId.empty()) return false;
  _invoker.Invoke(
      PowerUpTowerCommandData{.TowerId = best.TowerId, .TargetPlayerId = board.PlayerId});
  return true;
}

}  // namespace quarn
