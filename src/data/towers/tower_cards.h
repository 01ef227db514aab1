#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/entities/battle_settings.h"

namespace quarn {

inline constexpr int DeckSize = 5;

/// A tower card that the player owns.
struct TowerModel {
  const TowerEntity* Entity = nullptr;
  int Level = 0;
  int Exp = 0;       // copies gathered towards the next level
  int TotalExp = 0;  // added through `AddTowerExp` since the game started; not saved
};

/// A deck. No slot is null.
struct TowerBattleSet {
  int Index = 0;
  std::vector<const TowerEntity*> Towers;

  QUARN_FIELDS(Index, Towers)

  std::vector<std::string> TowerIds() const;

  /// Null when the deck has no such tower.
  const TowerEntity* FindTower(std::string_view towerId) const;
};

/// Card level by tower id.
using TowerLevelMap = OrderedMap<std::string, int>;

/// The level of a new card of this quality.
int GetMinLevel(const TowerSettingsEntity& settings, TowerQuality quality);

/// The highest level a card of this quality reaches: the one after its last step of experience.
int GetMaxLevel(const TowerSettingsEntity& settings, TowerQuality quality);

TowerModel CreateTowerCard(const TowerSettingsEntity& settings, const TowerEntity& entity);

/// A deck of the first five cards.
TowerBattleSet CreateTowerSet(int index, std::span<const TowerModel> cards);

/// The collection's order: by quality, then by id.
void SortCards(std::vector<TowerModel>& cards);

}  // namespace quarn
