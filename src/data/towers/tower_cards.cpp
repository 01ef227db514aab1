/*
 * Builds cards and decks from the tower settings, and reads a quality's level range out of its
 * experience steps. A new card starts at the lowest step's level. Cards and decks point to their
 * entities rather than copying them, so the entities must outlive both.
 */
#include "data/towers/tower_cards.h"

#include <algorithm>
#include <tuple>

#include "core/util/numbers.h"

namespace quarn {

std::vector<std::string> TowerBattleSet::TowerIds() const {
  std::vector<std::string> ids;
  ids.reserve(Towers.size());
  for (const TowerEntity* tower : Towers) ids.push_back(tower->Id);
  return ids;
}

const TowerEntity* TowerBattleSet::FindTower(std::string_view towerId) const {
  const auto* slot = FindBy(Towers, &TowerEntity::Id, towerId);
  return slot ? *slot : nullptr;
}

int GetMinLevel(const TowerSettingsEntity& settings, TowerQuality quality) {
  const auto* levels = Find(settings.ExpMap, quality);
  return levels && !levels->empty() ? std::min_element(levels->begin(), levels->end())->first : 1;
}

// With steps keyed 3, 4 and 5, cards start at 3 and end at 6, since the step at 5 leads to one
// more level. A quality without steps gives 1 for both.
int GetMaxLevel(const TowerSettingsEntity& settings, TowerQuality quality) {
  const auto* levels = Find(settings.ExpMap, quality);
  if (!levels || levels->empty()) return GetMinLevel(settings, quality);
  return SaturatingAdd(std::max_element(levels->begin(), levels->end())->first, 1);
}

TowerModel CreateTowerCard(const TowerSettingsEntity& settings, const TowerEntity& entity) {
  return {.Entity = &entity, .Level = GetMinLevel(settings, entity.Quality)};
}

// Fewer than five cards make a shorter deck, with no empty slots.
TowerBattleSet CreateTowerSet(int index, std::span<const TowerModel> cards) {
  TowerBattleSet deck{.Index = index};
  for (const TowerModel& card : cards.first(std::min(Count(cards), DeckSize))) {
    deck.Towers.push_back(card.Entity);
  }
  return deck;
}

void SortCards(std::vector<TowerModel>& cards) {
  std::ranges::stable_sort(cards, {}, [](const TowerModel& card) {
    return std::tie(card.Entity->Quality, card.Entity->Id);
  });
}

}  // namespace quarn
