#include "app/sim/player_policy.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/util/collections.h"
#include "data/towers/tower_cards.h"

namespace quarn {

std::optional<PlayerPolicy> ParsePlayerPolicy(std::string_view name) {
  if (name == "bot") return PlayerPolicy::Bot;
  if (name == "sensible") return PlayerPolicy::Sensible;
  if (name == "builder") return PlayerPolicy::Builder;
  if (name == "eager") return PlayerPolicy::Eager;
  return std::nullopt;
}

BotEntity NewPlayerSeat(const GameDataProvider& gameData, const std::vector<std::string>& deck) {
  BotEntity seat{.Id = "player.new"};
  for (const std::string& id :
       deck.empty() ? gameData.Settings.StartGameSettings.InitialTowersDeck : deck) {
    seat.SelectedTowers.push_back(id);
    seat.TowerLevelsOverride[id] = 1;
  }
  return seat;
}

BotEntity BotSeatWith(const BotEntity& bot, const std::vector<std::string>& towers) {
  BotEntity seat = bot;
  seat.SelectedTowers = towers;
  std::vector<int> freed;  // the fixed levels of the picks that no longer fit, in order
  for (const std::string& id : bot.SelectedTowers) {
    if (Contains(seat.SelectedTowers, id)) continue;
    if (Count(seat.SelectedTowers) < DeckSize) {
      seat.SelectedTowers.push_back(id);
    } else if (const int* level = Find(bot.TowerLevelsOverride, id)) {
      freed.push_back(*level);
    }
  }
  for (std::size_t i = 0; i < towers.size() && i < freed.size(); ++i) {
    if (!Find(bot.TowerLevelsOverride, towers[i])) seat.TowerLevelsOverride[towers[i]] = freed[i];
  }
  return seat;
}

void PlayerMoves::Play(BattleContext& board, int battleTimeMs) {
  if (_policy == PlayerPolicy::Bot || battleTimeMs < _nextMoveTime) return;
  const bool moved = _policy == PlayerPolicy::Builder
                         ? Spawn(board)
                         : Stack(board) || PowerUp(board) || Spawn(board);
  if (moved) _nextMoveTime = battleTimeMs + _thinkMs;
}

namespace {

/// Whether a person may drop `a` on `b`, or `b` on `a`: towers of one kind and one stack level, or
/// a joker that stacks with any kind.
bool IsPair(const SpawnedTowerModel& a, const SpawnedTowerModel& b) {
  return a.Stacks == b.Stacks && a.Stacks < MaxTowerStacks &&
         (a.Entity == b.Entity || a.Entity->HasEffect(TowerEffect::CanStackWithAny) ||
          b.Entity->HasEffect(TowerEffect::CanStackWithAny));
}

/// The kinds on the board in the order a person would power them up: those that fire before the
/// buffs, and of each, the kind with the most stacks on the board first (a tower of three stacks
/// fires as often as three), the first to stand there on a tie.
std::vector<const TowerEntity*> PowerUpOrder(const BattleContext& board) {
  OrderedMap<const TowerEntity*, int> stacks;
  for (const auto& tower : board.SpawnedTowers) stacks[tower->Entity] += std::max(tower->Stacks, 1);
  std::vector<std::pair<const TowerEntity*, int>> kinds(stacks.begin(), stacks.end());
  std::ranges::stable_sort(kinds, [](const auto& a, const auto& b) {
    const bool aFires = a.first->Type != TowerType::Buff;
    const bool bFires = b.first->Type != TowerType::Buff;
    return aFires != bFires ? aFires : a.second > b.second;
  });
  std::vector<const TowerEntity*> order;
  order.reserve(kinds.size());
  for (const auto& [kind, count] : kinds) order.push_back(kind);
  return order;
}

}  // namespace

bool PlayerMoves::Stack(BattleContext& board) const {
  // Two towers merged fire no faster than the two did, so merging pays only for the tile it frees:
  // a sensible player merges once the board is crowded, the lowest pair first, a pair of one kind
  // before one that spends a joker. Towers at the top stack are left alone: the stacker would swap
  // them instead.
  if (_policy != PlayerPolicy::Eager && board.SpawnedTowers.size() < CrowdedBoard) return false;
  const SpawnedTowerModel* first = nullptr;
  const SpawnedTowerModel* second = nullptr;
  int best = INT_MAX;  // twice the stack level, and one more for a joker's pair
  for (std::size_t i = 0; i < board.SpawnedTowers.size(); ++i) {
    const SpawnedTowerModel& a = *board.SpawnedTowers[i];
    for (std::size_t j = i + 1; j < board.SpawnedTowers.size(); ++j) {
      const SpawnedTowerModel& b = *board.SpawnedTowers[j];
      if (!IsPair(a, b)) continue;
      const int rank = 2 * a.Stacks + (a.Entity == b.Entity ? 0 : 1);
      if (rank < best) {
        first = &a;
        second = &b;
        best = rank;
      }
    }
  }
  return first && _rules.Rules().Stacker.StackTowers(*first, *second, board.PlayerId);
}

bool PlayerMoves::PowerUp(const BattleContext& board) const {
  // A person powers up what fires most on the board, and only when that is no dearer than the next
  // tower or no tower can be built.
  const BotRules& rules = _rules.Rules();
  for (const TowerEntity* kind : PowerUpOrder(board)) {
    const PowerUpOffer offer = rules.PowerUpRules.CanPowerUp(kind->Id, board.PlayerId, false);
    if (!offer.IsPossible) continue;  // at its last level
    const BotMoveOffer spawn = _rules.CheckNextActionAvailability(board, BattleAction::SpawnTower);
    if (spawn.IsPossible && spawn.Price < offer.Price) return false;
    return rules.PowerUps.TryPowerUpTower(*kind, board.PlayerId);
  }
  return false;
}

bool PlayerMoves::Spawn(const BattleContext& board) const {
  if (!_rules.CheckNextActionAvailability(board, BattleAction::SpawnTower).IsPossible) return false;
  _rules.Rules().Spawner.SpawnTower(_rules.Rules().Match.IsEnemy(board));
  return true;
}

}  // namespace quarn
