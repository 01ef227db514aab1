/*
 * Floods outwards from one tower over towers with the same entity Id, then stores the group's size
 * less one in the multipliers of its members. A sync works every board out afresh from its current
 * towers.
 */
#include "battle/towers/tower_neighbors.h"

#include <cstdlib>
#include <unordered_set>

namespace quarn {
namespace {

bool TouchBySide(const SpawnedTowerModel& a, const SpawnedTowerModel& b) {
  const long dx = std::labs(static_cast<long>(a.X) - b.X);
  const long dy = std::labs(static_cast<long>(a.Y) - b.Y);
  // (2,3) and (2,4) give 1; the diagonal (2,3) and (3,4) gives 2, and a tower against itself gives
  // 0.
  return dx + dy == 1;
}

}  // namespace

std::vector<SpawnedTowerModel*> TowerNeighborsService::GetSameTypeNeighbors(
    const BattleContext& board, SpawnedTowerModel& tower) {
  // Breadth first; a tower joins when it is first reached, so none is queued twice.
  std::vector<SpawnedTowerModel*> group{&tower};
  // Goes by index because push_back may move the vector's storage; `taken` refers to the tower
  // itself, so it stays valid.
  for (std::size_t next = 0; next < group.size(); ++next) {
    const SpawnedTowerModel& taken = *group[next];
    for (const auto& candidate : board.SpawnedTowers) {
      if (candidate->Entity->Id == tower.Entity->Id && TouchBySide(taken, *candidate) &&
          !Contains(group, candidate.get()))
        group.push_back(candidate.get());
    }
  }
  return group;
}

void TowersNeighborsSystem::HandleSync() const {
  for (const BattleContext* board : _match.GetBattleContexts()) {
    std::unordered_set<const SpawnedTowerModel*> handled;
    for (const auto& tower : board->SpawnedTowers) {
      if (!Contains(tower->Entity->Effects, TowerEffect::DependentOnNeighbors) ||
          handled.contains(tower.get()))
        continue;
      const auto group = TowerNeighborsService::GetSameTypeNeighbors(*board, *tower);
      const auto others = static_cast<float>(group.size() - 1);
      for (SpawnedTowerModel* member : group) {
        member->CalculatedCharacteristicsMultipliers[TowerEffect::DependentOnNeighbors] = others;
        // One search serves the whole group: three in a row get 2 each, and the later two are
        // skipped.
        handled.insert(member);
      }
    }
  }
}

}  // namespace quarn
