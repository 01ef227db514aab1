#include "app/sim/player_policy.h"

#include <climits>
#include <vector>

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

void PlayerMoves::Play(BattleContext& board, int battleTimeMs) {
  if (_policy == PlayerPolicy::Bot || battleTimeMs < _nextMoveTime) return;
  const bool moved = _policy == PlayerPolicy::Builder
                         ? Spawn(board)
                         : Stack(board) || PowerUp(board) || Spawn(board);
  if (moved) _nextMoveTime = battleTimeMs + _thinkMs;
}

bool PlayerMoves::Stack(BattleContext& board) const {
  // Two towers merged fire no faster than the two did, so merging pays only for the tile it frees:
  // a sensible player merges once the board is crowded, the lowest equal pair first. Towers at the
  // top stack are left alone: the stacker would swap them instead.
  if (_policy != PlayerPolicy::Eager && board.SpawnedTowers.size() < CrowdedBoard) return false;
  const SpawnedTowerModel* first = nullptr;
  const SpawnedTowerModel* second = nullptr;
  int lowest = INT_MAX;
  for (std::size_t i = 0; i < board.SpawnedTowers.size(); ++i) {
    const SpawnedTowerModel& a = *board.SpawnedTowers[i];
    if (a.Stacks >= lowest || a.Stacks >= MaxTowerStacks) continue;
    for (std::size_t j = i + 1; j < board.SpawnedTowers.size(); ++j) {
      const SpawnedTowerModel& b = *board.SpawnedTowers[j];
      if (b.Entity == a.Entity && b.Stacks == a.Stacks) {
        first = &a;
        second = &b;
        lowest = a.Stacks;
        break;
      }
    }
  }
  return first && _rules.Rules().Stacker.StackTowers(*first, *second, board.PlayerId);
}

bool PlayerMoves::PowerUp(const BattleContext& board) const {
  // As a person weighs it: a power-up while building is dearer waits until the board is full.
  if (!_rules.CheckCurrentActionAvailability(board, BattleAction::PowerUpTower)) return false;
  const BotMoveOffer powerUp =
      _rules.CheckNextActionAvailability(board, BattleAction::PowerUpTower);
  const BotMoveOffer spawn = _rules.CheckNextActionAvailability(board, BattleAction::SpawnTower);
  if (spawn.IsPossible && spawn.Price < powerUp.Price) return false;
  return _rules.Rules().PowerUps.TryPowerUpBestPossibleTower(board);
}

bool PlayerMoves::Spawn(const BattleContext& board) const {
  if (!_rules.CheckNextActionAvailability(board, BattleAction::SpawnTower).IsPossible) return false;
  _rules.Rules().Spawner.SpawnTower(_rules.Rules().Match.IsEnemy(board));
  return true;
}

}  // namespace quarn
