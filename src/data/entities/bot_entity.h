#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/util/collections.h"
#include "data/entities/tower_quality.h"

namespace quarn {

enum class BattleAction { None, SpawnTower, PowerUpTower, StackTower };

/// A bot opponent: its deck, its taste in moves, and the players it is matched with.
struct BotEntity {
  std::string Id;
  std::vector<std::string> SelectedTowers;  // the deck is filled up to five at random
  std::vector<int> TowerLevels;             // offsets from the player's card levels
  OrderedMap<std::string, int> TowerLevelsOverride;
  OrderedMap<BattleAction, int> ActionWeights;
  std::vector<TowerQuality> ExcludeTowerQualities;
  bool IsDefault = false;  // met only when no other bot matches
  bool WithWinRateRange = false;
  float MinWinRate = 0;
  float MaxWinRate = 0;
  bool WithMinTotalBattles = false;
  float MinTotalBattles = 0;
  bool WithMaxTotalBattles = false;
  float MaxTotalBattles = 0;

  QUARN_FIELDS(Id, SelectedTowers, TowerLevels, TowerLevelsOverride, ActionWeights,
               ExcludeTowerQualities, IsDefault, WithWinRateRange, MinWinRate, MaxWinRate,
               WithMinTotalBattles, MinTotalBattles, WithMaxTotalBattles, MaxTotalBattles)
};

}  // namespace quarn
