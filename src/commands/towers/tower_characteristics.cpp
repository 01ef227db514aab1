/*
 * Computes what a tower's characteristic is worth in battle and keeps the list of cell buffs that
 * feeds into it. Get adds up the entity's base, its power-ups and its card levels, then ApplyBuffs
 * adds the CellBuffs entries for the tower's cell. Buff towers fill that list with values from the
 * same Get, so a stored buff is a snapshot: after a power-up, UpdateTowersBuffs has to lay it
 * again.
 */
#include "commands/towers/tower_characteristics.h"

#include <algorithm>

#include "commands/cards/card_levels.h"
#include "core/util/numbers.h"

namespace quarn {

float TowerCharacteristicsRpcService::Get(const BattleContext* board,
                                          const SpawnedTowerModel& tower, CharacteristicsType type,
                                          float defaultValue) const {
  const TowerEffect effect =
      TryGet(_settings.CharacteristicsAdditionalEffects, type, TowerEffect::None);
  if (effect == TowerEffect::None)
    return Get(board, *tower.Entity, type, defaultValue, tower.X, tower.Y);

  const float factor = TryGet(tower.CalculatedCharacteristicsMultipliers, effect, 0.0f);
  // A factor of 0 returns before cell buffs are looked at, so they can't move the result off 1.
  // Otherwise they act on the scaled value before the 1 is added. Without buffs, a value of 0.5
  // and a factor of 3 give 1 + 1.5 = 2.5.
  if (factor == 0) return 1;
  return 1 + Get(board, *tower.Entity, type, defaultValue, tower.X, tower.Y, factor);
}

// A base of 10, 2 per power-up at level 3 and 1 per card level at level 4 make 10 + 6 + 3 = 19,
// before the multiplier and the buffs.
float TowerCharacteristicsRpcService::Get(const BattleContext* board, const TowerEntity& tower,
                                          CharacteristicsType type, float defaultValue, int x,
                                          int y, float additionalMultiplier) const {
  float value = 0;
  bool found = false;
  if (const float* base = Find(tower.Characteristics, type)) {
    value = *base;
    found = true;
  }
  if (const float* perPowerUp = Find(tower.BattleUpgrades, type); board && perPowerUp) {
    value += *perPowerUp * static_cast<float>(TryGet(board->PowerUpLevels, tower.Id, 0));
    found = true;
  }
  // The card's bonus alone doesn't make the characteristic the tower's own.
  if (const float* perLevel = Find(tower.DeckUpgrades, type)) {
    // Card level 1 adds nothing, and the clamp keeps a lower level from subtracting.
    value += *perLevel * static_cast<float>(std::max(GetCardLevel(board, tower) - 1, 0));
  }

  const float result = (found ? value : defaultValue) * additionalMultiplier;
  // A buff tower gives buffs; it takes none.
  if (tower.Type == TowerType::Buff) return result;
  return ApplyBuffs(board, type, result, x, y);
}

int TowerCharacteristicsRpcService::GetInt(const BattleContext* board,
                                           const SpawnedTowerModel& tower, CharacteristicsType type,
                                           int defaultValue) const {
  return RoundToInt(double{Get(board, tower, type, static_cast<float>(defaultValue))});
}

int TowerCharacteristicsRpcService::GetCardLevel(const BattleContext* board,
                                                 const TowerEntity& tower) const {
  // The board's own levels win; without a board, or an entry for this tower, the local player's
  // card decides.
  if (board) {
    if (const int* level = Find(board->TowerLevels, tower.Id))
      return GetLevelWithoutMinOffset(_settings, tower, *level);
  }
  return GetLevelWithoutMinOffset(_settings, _player.FindCard(tower.Id));
}

float ApplyBuffs(const BattleContext* board, CharacteristicsType type, float value, int x, int y) {
  if (!board) return value;
  float sum = 0;
  for (const TowerBuffModel& buff : board->CellBuffs) {
    if (buff.X != x || buff.Y != y || buff.CharacteristicsType != type) continue;
    // Each increment is taken from the unbuffed value: on 10, Mul buffs of 1.5 and 1.2 add 5 and
    // 2, for 17 rather than 18. The list's order matters too, as floats summed in another order
    // may round differently.
    sum += buff.Type == BuffType::Mul ? buff.Value * value - value : buff.Value;
  }
  return value + sum;
}

// The tower must already be in SpawnedTowers, or the clean-up at the end erases the buffs just
// laid. Entries are appended, so laying a tower's buffs again takes a RemoveBuffs first, or its
// neighbours would count them twice.
void TowerBuffRpcSystem::ApplyTowerBuffs(BattleContext& board,
                                         const SpawnedTowerModel& tower) const {
  const TowerEntity& entity = *tower.Entity;
  if (entity.Type != TowerType::Buff) return;

  for (const auto& [type, unused] : entity.Characteristics) {
    const float value = _characteristics.Get(&board, tower, type, 0);
    if (entity.BuffPositionType != BuffPositionType::Neighbours) continue;
    for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
      board.CellBuffs.push_back({.Source = tower.Guid,
                                 .Type = entity.BuffType,
                                 .CharacteristicsType = type,
                                 .Value = value,
                                 .X = SaturatingAdd(tower.X, dx),
                                 .Y = SaturatingAdd(tower.Y, dy)});
    }
  }

  std::erase_if(board.CellBuffs, [&](const TowerBuffModel& buff) {
    return !FindActor(board.SpawnedTowers, buff.Source);
  });
}

void TowerBuffRpcSystem::UpdateTowersBuffs(std::string_view towerId, const Guid& playerId) const {
  BattleContext* board = _match.GetBattleContext(playerId);
  if (!board) return;

  Actors<SpawnedTowerModel> kind;
  for (const auto& tower : board->SpawnedTowers) {
    if (tower->Entity->Id == towerId) kind.push_back(tower);
  }
  for (const auto& tower : kind) RemoveBuffs(*board, tower->Guid);
  for (const auto& tower : kind) ApplyTowerBuffs(*board, *tower);
}

void TowerBuffRpcSystem::RemoveBuffs(BattleContext& board, Guid source) {
  std::erase_if(board.CellBuffs, [&](const TowerBuffModel& buff) { return buff.Source == source; });
}

}  // namespace quarn
