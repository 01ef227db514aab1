#pragma once

#include "core/random/random_service.h"
#include "data/match/match_context.h"

namespace quarn {

/// A standing tower's numbers in battle: its kind's characteristics, raised by its owner's
/// power-ups and card level, by its neighbours and by the buffs on its cell; and its crits.
class TowerStats {
 public:
  TowerStats(const MatchContextProvider& match, const TowerSettingsEntity& settings)
      : _match(match), _settings(settings) {}

  /// Read with the board that holds the tower, or the local player's when none does.
  float Get(const SpawnedTowerModel& tower, CharacteristicsType type, float defaultValue) const;

  /// `Get`, to the nearest, halves to even.
  int GetInt(const SpawnedTowerModel& tower, CharacteristicsType type, int defaultValue) const;

  /// Draws once from `random`, crit or not.
  bool IsCrit(RandomService& random, float additionalChance) const;

  /// Halves round up here.
  static int ApplyCrit(const BattleContext& board, int damage);

  /// The board that holds the tower; null when none does.
  BattleContext* BoardOf(const SpawnedTowerModel& tower) const {
    return _match.FindContextByTower(tower.Guid);
  }

 private:
  float Compute(const BattleContext* board, const SpawnedTowerModel& tower,
                CharacteristicsType type, float defaultValue, float multiplier) const;

  const MatchContextProvider& _match;
  const TowerSettingsEntity& _settings;
};

}  // namespace quarn
