/*
 * Works out one characteristic of a tower on demand and stores nothing, so a change to levels,
 * power-ups or cell buffs shows at the next read. Get picks the board and the effect factor, and
 * Compute sums the upgrades, scales them and adds the cell's buffs.
 */
#include "battle/combat/tower_stats.h"

#include <algorithm>
#include <cmath>

#include "commands/cards/card_levels.h"

namespace quarn {

float TowerStats::Get(const SpawnedTowerModel& tower, CharacteristicsType type,
                      float defaultValue) const {
  const BattleContext* board = BoardOf(tower);
  if (!board) board = _match.GetOwnContext();

  // Such a characteristic is a multiplier that grows with the tower's effect factor.
  const TowerEffect effect = TryGet(_settings.CharacteristicsAdditionalEffects, type);
  if (effect == TowerEffect::None) return Compute(board, tower, type, defaultValue, 1);
  const float factor = TryGet(tower.CalculatedCharacteristicsMultipliers, effect);
  // Without the effect the multiplier is neutral, whatever `defaultValue` says.
  if (factor == 0) return 1;
  // With a base of 0.1 and a factor of 3, and no upgrades or buffs, this gives 1.3.
  return 1 + Compute(board, tower, type, defaultValue, factor);
}

int TowerStats::GetInt(const SpawnedTowerModel& tower, CharacteristicsType type,
                       int defaultValue) const {
  return RoundToInt(Get(tower, type, static_cast<float>(defaultValue)));
}

float TowerStats::Compute(const BattleContext* board, const SpawnedTowerModel& tower,
                          CharacteristicsType type, float defaultValue, float multiplier) const {
  const TowerEntity& entity = *tower.Entity;
  float value = 0;
  bool found = false;
  if (const float* base = Find(entity.Characteristics, type)) {
    value = *base;
    found = true;
  }
  // Power-up levels belong to the board's owner, so without a board they add nothing.
  if (const float* perPowerUp = Find(entity.BattleUpgrades, type); board && perPowerUp) {
    value += *perPowerUp * static_cast<float>(TryGet(board->PowerUpLevels, entity.Id));
    found = true;
  }
  if (const float* perLevel = Find(entity.DeckUpgrades, type)) {
    const int* cardLevel = board ? Find(board->TowerLevels, entity.Id) : nullptr;
    const int level =
        cardLevel ? GetLevelWithoutMinOffset(_settings, entity, *cardLevel) : 1;  // a new card
    // Level 1 is the base: at 4 per level, level 3 adds 8.
    value += *perLevel * static_cast<float>(std::max(level - 1, 0));
  }

  const float result = (found ? value : defaultValue) * multiplier;
  // A buff tower takes no buffs from its own cell.
  if (!board || entity.Type == TowerType::Buff) return result;

  // Several factors on one cell add their increments rather than compound.
  float buffs = 0;
  for (const TowerBuffModel& buff : board->CellBuffs) {
    if (buff.X != tower.X || buff.Y != tower.Y || buff.CharacteristicsType != type) continue;
    // Two Mul buffs of 1.5 on 100 add 50 each and give 200, not 225. Other buffs add their value
    // as it is, untouched by the multiplier.
    buffs += buff.Type == BuffType::Mul ? buff.Value * result - result : buff.Value;
  }
  return result + buffs;
}

bool TowerStats::IsCrit(RandomService& random, float additionalChance) const {
  return random.NextFloat() < _settings.CritChance + additionalChance;
}

// A power of 1.5 on 3 damage gives 4.5, and so 5, where rounding halves to even would give 4.
int TowerStats::ApplyCrit(const BattleContext& board, int damage) {
  return TruncateToInt(std::floor(board.CritPower * static_cast<float>(damage) + 0.5f));
}

}  // namespace quarn
