/*
 * Holds the rules of the bot's spawn, power-up and merge moves and chooses between them. Each move
 * is a set of plain functions in a table indexed by `BattleAction`; the checks only read the
 * board, while the execute functions change it through the spawner, power-up and stacking systems.
 * `GetNextAction` gathers the moves whose forward check passes, holds power-ups to a price test
 * and draws one by the bot's weights. `BotActionSystem` later runs whatever move is stored in the
 * board's `NextAction`, through the same table.
 */
#include "battle/bots/bot_actions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <span>
#include <vector>

#include "battle/combat/strategy_table.h"
#include "core/random/subtractive_random.h"

namespace quarn {
namespace {

constexpr int StackMinTowers = 10;  // the bot merges only on a crowded board

int Balance(const BotRules& rules, const BattleContext& board) {
  return rules.Wallets.GetAmount(rules.BattleCurrency.Id, board.PlayerId);
}

// Without a map there are no places, so `CheckSpawnNext` finds no room for a tower.
int CountTowerPlaces(const BattleContext& board) {
  if (!board.Map) return 0;
  int places = 0;
  for (const auto& column : board.Map->Tiles) {
    places += static_cast<int>(std::ranges::count_if(
        column, [](const TileEntity& tile) { return tile.Type == TileType::TowerPlace; }));
  }
  return places;
}

BotMoveOffer CheckSpawnNext(const BotRules& rules, const BattleContext& board) {
  const int balance = Balance(rules, board);
  const int cost = board.NextTowerSpawnCost;
  return {.IsPossible = balance >= cost && Count(board.SpawnedTowers) < CountTowerPlaces(board),
          .AmountNeeded = SaturatingSub(cost, balance),
          .Price = cost};
}

// Tests the money alone; the free place is tested by `CheckSpawnNext`, which has to be asked as
// well.
bool CheckSpawnNow(const BotRules& rules, const BattleContext& board) {
  return Balance(rules, board) >= board.NextTowerSpawnCost;
}

bool SpawnNow(const BotRules& rules, BattleContext& board) {
  rules.Spawner.SpawnTower(rules.Match.IsEnemy(board));
  return true;
}

// Possible as soon as a best tower is named. The balance isn't compared here, so a plan may wait
// on `CheckPowerUpNow` until it can be paid for.
BotMoveOffer CheckPowerUpNext(const BotRules& rules, const BattleContext& board) {
  const BestPowerUp best = rules.PowerUpRules.CanPowerUpBestPossibleTower(board, false);
  return {.IsPossible = !best.TowerId.empty(),
          .AmountNeeded = best.Offer.AmountNeeded,
          .Price = best.Offer.Price};
}

bool CheckPowerUpNow(const BotRules& rules, const BattleContext& board) {
  return rules.PowerUpRules.CanPowerUpAnyTower(board);
}

bool PowerUpNow(const BotRules& rules, BattleContext& board) {
  return rules.PowerUps.TryPowerUpBestPossibleTower(board);
}

/// The towers of one kind and one stack level, where there are two or more; kinds in the order
/// they first stand on the board, and levels likewise within a kind.
std::vector<std::vector<SpawnedTowerModel*>> FindEqualTowers(const BattleContext& board) {
  OrderedMap<std::string, OrderedMap<int, std::vector<SpawnedTowerModel*>>> kinds;
  for (const auto& tower : board.SpawnedTowers) {
    kinds[tower->Entity->Id][tower->Stacks].push_back(tower.get());
  }
  std::vector<std::vector<SpawnedTowerModel*>> equal;
  for (const auto& [id, levels] : kinds) {
    for (const auto& [stacks, towers] : levels) {
      // Towers A1, B1, A1, B2, B1 give two groups, A1 twice and B1 twice; the lone B2 is dropped.
      // `StackNow` takes the first two of a group unchecked, so it relies on this test.
      if (towers.size() > 1) equal.push_back(towers);
    }
  }
  return equal;
}

BotMoveOffer CheckStackNext(const BotRules&, const BattleContext& board) {
  // The count is tested first, so a board of nine towers or fewer is never grouped. No money is
  // involved: the price stays 0, and the check for now is the same as this one.
  return {.IsPossible =
              Count(board.SpawnedTowers) >= StackMinTowers && !FindEqualTowers(board).empty()};
}

bool CheckStackNow(const BotRules& rules, const BattleContext& board) {
  return CheckStackNext(rules, board).IsPossible;
}

bool StackNow(const BotRules& rules, BattleContext& board) {
  const auto equal = FindEqualTowers(board);
  const auto* pair = rules.Random.Pick(equal);
  if (!pair) return false;
  // Shuffled so that any two of a larger group may merge, and either may come first in the call.
  // The group holds bare pointers to the board's towers, so it is built afresh for each merge and
  // not kept.
  const auto towers = ShuffleCopy(*pair, rules.Random.NextInt());
  rules.Stacker.StackTowers(*towers[0], *towers[1], board.PlayerId);
  return true;
}

}  // namespace

BotMoves MakeBotMoves() {
  // Keyed by action, with the shortest and longest wait first: after a spawn the bot waits 300 to
  // 999 ms. None gets no entry, so its slot stays empty and `MoveFor` gives null for it.
  const std::pair<BattleAction, BotMove> moves[] = {
      {BattleAction::SpawnTower, {300, 1000, CheckSpawnNext, CheckSpawnNow, SpawnNow}},
      {BattleAction::PowerUpTower, {500, 2000, CheckPowerUpNext, CheckPowerUpNow, PowerUpNow}},
      {BattleAction::StackTower, {1000, 2500, CheckStackNext, CheckStackNow, StackNow}},
  };
  return MakeStrategyTable<4>(moves, "the bot's moves");
}

const BotMove* BotActionService::MoveFor(BattleAction action) const {
  // A negative action becomes a huge index here and fails the bounds test like one past the end.
  const auto index = static_cast<std::size_t>(action);
  return index < _moves.size() && _moves[index] ? &_moves[index] : nullptr;
}

BotMoveOffer BotActionService::CheckNextActionAvailability(const BattleContext& board,
                                                           BattleAction action) const {
  const BotMove* move = MoveFor(action);
  return move ? move->CheckNext(_rules, board) : BotMoveOffer{};
}

bool BotActionService::CheckCurrentActionAvailability(const BattleContext& board,
                                                      BattleAction action) const {
  const BotMove* move = MoveFor(action);
  return move && move->CheckCurrent(_rules, board);
}

BattleAction BotActionService::GetNextAction(const BattleContext& board) const {
  if (!board.Bot.Entity) return BattleAction::None;
  constexpr BattleAction Moves[] = {BattleAction::None, BattleAction::SpawnTower,
                                    BattleAction::PowerUpTower, BattleAction::StackTower};
  // The bot plans on many steps, and each list here holds each move once at most, so they are
  // kept in place rather than on the heap.
  std::array<BattleAction, std::size(Moves)> possible{};
  std::size_t possibleCount = 0;
  // Stays at the largest int when no tower can be bought, whether for lack of money or of room; a
  // power-up of any lower price then passes the test below.
  int cheapestSpawn = INT_MAX;
  int cheapestPowerUp = INT_MAX;
  bool powerUpSeen = false;
  for (const BattleAction action : Moves) {
    const BotMoveOffer offer = CheckNextActionAvailability(board, action);
    if (!offer.IsPossible) continue;
    if (action == BattleAction::PowerUpTower) {
      cheapestPowerUp = std::min(cheapestPowerUp, offer.Price);
      powerUpSeen = true;
      // Set aside until the loop has seen the tower's price, so the result doesn't hang on the
      // order of `Moves`.
      continue;
    }
    possible[possibleCount++] = action;
    if (action == BattleAction::SpawnTower) cheapestSpawn = std::min(cheapestSpawn, offer.Price);
  }
  // Power-ups come only when they are the cheaper way to grow.
  if (powerUpSeen && cheapestPowerUp < cheapestSpawn)
    possible[possibleCount++] = BattleAction::PowerUpTower;
  const std::span available(possible.data(), possibleCount);
  if (available.empty()) return BattleAction::None;

  std::array<std::pair<BattleAction, int>, std::size(Moves)> weights{};
  std::size_t weightCount = 0;
  int sum = 0;
  for (const auto& [action, weight] : board.Bot.Entity->ActionWeights) {
    // Moves that aren't possible drop out before the sum, so the rest share the whole draw in
    // proportion to their weights.
    if (!Contains(available, action)) continue;
    weights[weightCount++] = {action, weight};
    sum = SaturatingAdd(sum, std::max(weight, 0));
  }
  const std::span weighted(weights.data(), weightCount);
  if (weighted.empty()) return BattleAction::None;
  // Weights of 50 for a spawn and 30 for a merge give a sum of 80: r from 0 to 49 picks the spawn,
  // 50 to 79 the merge. Negative weights count as 0 in both the sum and the running total, which
  // must agree.
  const int r = _rules.Random.Range(0, sum);
  int running = 0;
  for (const auto& [action, weight] : weighted) {
    running = SaturatingAdd(running, std::max(weight, 0));
    if (running > r) return action;
  }
  // Reached when the weights add up to 0, as the running total then never passes r: the last
  // possible move listed is taken.
  return weighted.back().first;
}

int BotActionService::GetNextActionTimeOffset(BattleAction action) const {
  const BotMove* move = MoveFor(action);
  return move ? _rules.Random.Range(move->MinTimeOffset, move->MaxTimeOffset) : DefaultTimeOffset;
}

// Leaves `NextAction` and the time of the next move as they are; `BotSystem::Play` sets both
// afterwards.
bool BotActionSystem::Execute(BattleContext& board) const {
  const BotMove* move = _actions.MoveFor(board.Bot.NextAction);
  return move && move->Execute(_actions.Rules(), board);
}

}  // namespace quarn
