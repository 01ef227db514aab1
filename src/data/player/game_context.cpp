/*
 * Finds a player's tower cards by the id of their entity, and derives from them which towers have
 * no card yet and what levels the chosen ones have.
 */
#include "data/player/game_context.h"

namespace quarn {
namespace {

// Gives a reference, so a search copies no strings. The card's Entity must not be null.
const std::string& TowerIdOf(const TowerModel& card) {
  return card.Entity->Id;
}

}  // namespace

TowerModel* PrivateOnlineContext::FindCard(std::string_view towerId) {
  return FindBy(Towers, TowerIdOf, towerId);
}

const TowerModel* PrivateOnlineContext::FindCard(std::string_view towerId) const {
  return FindBy(Towers, TowerIdOf, towerId);
}

std::vector<const TowerEntity*> PrivateOnlineContext::GetClosedTowers(
    const Repository<TowerEntity>& towers) const {
  std::vector<const TowerEntity*> closed;
  for (const TowerEntity& tower : towers) {
    if (!FindCard(tower.Id)) closed.push_back(&tower);
  }
  return closed;
}

TowerLevelMap PrivateOnlineContext::GetTowerLevels(std::span<const std::string> towerIds) const {
  TowerLevelMap levels;
  for (const TowerModel& card : Towers) {
    // A tower without a card gets no entry, so the result may be smaller than the list asked for.
    if (Contains(towerIds, card.Entity->Id)) levels[card.Entity->Id] = card.Level;
  }
  return levels;
}

}  // namespace quarn
