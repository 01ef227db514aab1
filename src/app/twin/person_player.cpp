#include "app/twin/person_player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/util/collections.h"

namespace quarn {
namespace {

bool CanReplace(const SpawnedTowerModel& tower) {
  return Contains(tower.Entity->Effects, TowerEffect::CanReplace);
}

/// Towers on a board from which a person merges more than they build.
constexpr std::size_t CrowdedBoard = 10;

}  // namespace

void PersonPlayer::Play(BattleContext& board, int battleTimeMs) {
  if (_nextMoveMs < 0) _nextMoveMs = battleTimeMs + Between(FewestMs, MostMs);
  if (battleTimeMs < _nextMoveMs) return;
  std::erase_if(_merges, [&](const Merge& merge) {
    return battleTimeMs - merge.SentMs > TravelMs ||
           std::ranges::none_of(board.SpawnedTowers, [&](const auto& tower) {
             return tower->Guid == merge.Destination;
           });
  });

  // A hasty move is a second drag at once, onto what the last move touched. Otherwise a person
  // builds while they can pay, most of the time, and else does what they feel like: merging equal
  // stones, more so on a crowded board, now and then a power-up or a swap, or just watching.
  const bool isHasty = std::exchange(_isNextHasty, false);
  bool moved = false;
  if (isHasty) {
    moved = Chance(0.5) ? MergeTowers(board, true, battleTimeMs) || Swap(board, true)
                        : Swap(board, true) || MergeTowers(board, true, battleTimeMs);
    Hasty += moved;
  } else if (_client.Commands.TowerPlacement.CanPay(board) && Chance(BuildShare)) {
    moved = Build(board);
  } else {
    const bool isCrowded = board.SpawnedTowers.size() >= CrowdedBoard;
    const std::array<std::pair<Move, double>, 4> wishes = {{
        {Move::Merge, isCrowded ? 5.0 : 2.0},
        {Move::PowerUp, 1.2},
        {Move::Swap, 0.6},
        {Move::Watch, 2.5},
    }};
    double total = 0;
    for (const auto& [move, weight] : wishes) total += weight;
    double drawn = std::uniform_real_distribution<>(0, total)(_random);
    std::size_t chosen = 0;
    while (chosen + 1 < wishes.size() && drawn >= wishes[chosen].second)
      drawn -= wishes[chosen++].second;
    moved = Make(wishes[chosen].first, board, /*isHasty=*/false, battleTimeMs);
  }
  if (moved && Chance(HasteShare)) {
    _isNextHasty = true;
    _nextMoveMs = battleTimeMs + Between(HastyFewestMs, HastyMostMs);
  } else {
    _nextMoveMs = battleTimeMs + Between(FewestMs, MostMs);
  }
}

bool PersonPlayer::Make(Move move, BattleContext& board, bool isHasty, int battleTimeMs) {
  switch (move) {
    case Move::Build:
      return Build(board);
    case Move::Merge:
      return MergeTowers(board, isHasty, battleTimeMs);
    case Move::Swap:
      return Swap(board, isHasty);
    case Move::PowerUp:
      return PowerUp(board);
    case Move::Watch:
      return false;
  }
  return false;
}

bool PersonPlayer::Build(BattleContext& board) {
  const std::size_t before = board.SpawnedTowers.size();
  _client.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
  if (board.SpawnedTowers.size() == before) return false;  // no coins, or no free tile
  ++Sent.Spawns;
  return true;
}

bool PersonPlayer::MergeTowers(BattleContext& board, bool isHasty, int battleTimeMs) {
  // Every equal pair, dragged either way; a hasty person drags onto what a merge on its way aims
  // at, or what is not confirmed yet.
  std::vector<std::pair<SpawnedTowerModel*, SpawnedTowerModel*>> pairs, fresh;
  const StackTowersService& rules = _client.Battle.StackRules;
  for (const auto& dragged : board.SpawnedTowers) {
    for (const auto& onto : board.SpawnedTowers) {
      if (dragged == onto || !rules.TowersCanBeStacked(*dragged, *onto)) continue;
      pairs.emplace_back(dragged.get(), onto.get());
      if (IsFresh(*onto) || IsFresh(*dragged)) fresh.emplace_back(dragged.get(), onto.get());
    }
  }
  const auto& from = isHasty ? fresh : pairs;
  if (from.empty()) return false;
  const auto [dragged, onto] = from[static_cast<std::size_t>(Between(0, Count(from) - 1))];
  if (!_client.Battle.Stacker.StackTowers(*dragged, *onto, board.PlayerId)) return false;
  ++Sent.Stacks;
  _merges.push_back({onto->Guid, battleTimeMs});
  return true;
}

bool PersonPlayer::Swap(BattleContext& board, bool isHasty) {
  // A tower that can swap, dragged onto one that it can't merge with; a hasty person drags a fresh
  // one, or onto one.
  std::vector<std::pair<SpawnedTowerModel*, SpawnedTowerModel*>> pairs;
  const StackTowersService& rules = _client.Battle.StackRules;
  for (const auto& mover : board.SpawnedTowers) {
    if (!CanReplace(*mover)) continue;
    for (const auto& onto : board.SpawnedTowers) {
      if (mover == onto || rules.TowersCanBeStacked(*mover, *onto)) continue;
      if (!isHasty || IsFresh(*mover) || IsFresh(*onto))
        pairs.emplace_back(mover.get(), onto.get());
    }
  }
  if (pairs.empty()) return false;
  const auto [mover, onto] = pairs[static_cast<std::size_t>(Between(0, Count(pairs) - 1))];
  // A swap answers false: it is no stacking.
  (void)_client.Battle.Stacker.StackTowers(*mover, *onto, board.PlayerId);
  ++Sent.Swaps;
  return true;
}

bool PersonPlayer::PowerUp(const BattleContext& board) {
  // A kind that stands on the board, most likely; any other of the deck too.
  std::vector<const TowerEntity*> kinds;
  for (const auto& tower : board.SpawnedTowers) kinds.push_back(tower->Entity);
  if (kinds.empty() || Chance(0.2))
    kinds.assign(board.SelectedTowerSet.Towers.begin(), board.SelectedTowerSet.Towers.end());
  if (kinds.empty()) return false;
  const TowerEntity& kind = *kinds[static_cast<std::size_t>(Between(0, Count(kinds) - 1))];
  if (!_client.Battle.PowerUps.TryPowerUpTower(kind, board.PlayerId)) return false;
  ++Sent.PowerUps;
  return true;
}

bool PersonPlayer::IsFresh(const SpawnedTowerModel& tower) const {
  return !tower.IsSynced || std::ranges::any_of(_merges, [&](const Merge& merge) {
    return merge.Destination == tower.Guid;
  });
}

}  // namespace quarn
