#pragma once

#include <vector>

#include "commands/road/sync_flag.h"
#include "data/match/match_context.h"

// Some towers grow stronger with every tower of their kind that touches them, directly or through
// others of the kind: a group is the towers joined by shared sides, never by corners.

namespace quarn {

/// Finds the group of same-kind towers that a tower belongs to.
class TowerNeighborsService {
 public:
  /// The tower and every tower of its kind joined to it by sides, in the order they are reached.
  static std::vector<SpawnedTowerModel*> GetSameTypeNeighbors(const BattleContext& board,
                                                              SpawnedTowerModel& tower);

  static int GetSameTypeNeighborsCount(const BattleContext& board, SpawnedTowerModel& tower) {
    return Count(GetSameTypeNeighbors(board, tower));
  }
};

/// Keeps each neighbour-dependent tower's factor: the size of its group less itself.
class TowersNeighborsSystem {
 public:
  static constexpr SyncFlag SyncOn = SyncFlag::BattleSpawnedTowers;

  explicit TowersNeighborsSystem(const MatchContextProvider& match) : _match(match) {}

  /// After every change of the towers on a board.
  void HandleSync() const;

 private:
  const MatchContextProvider& _match;
};

}  // namespace quarn
