/*
 * Turns choices on the deck screens into command records, after checks that keep pointless ones
 * from being sent. Decks and cards aren't changed here directly; only the pick is, which Pick
 * keeps in the local context and publishes. A card must be picked before SetToCurrentTowerSet does
 * anything, and once placed it is unpicked.
 */
#include "meta/decks/deck_systems.h"

#include <algorithm>

#include "commands/cards/card_levels.h"
#include "commands/profile/progress_records.h"

namespace quarn {
namespace {

SetTowerToCurrentSetCommandData SetTower(std::string_view towerId, int position,
                                         bool ignoreDuplicates) {
  SetTowerToCurrentSetCommandData record;
  record.TowerId = std::string(towerId);
  record.Position = position;
  record.IgnoreDuplicates = ignoreDuplicates;
  return record;
}

}  // namespace

void SelectDeckTowerSystem::SelectToCache(const TowerEntity& tower) {
  Pick(&tower);
}

void SelectDeckTowerSystem::SetToCurrentTowerSet(int position) {
  const TowerEntity* picked = _local.SelectedTower;
  if (position < 0 || position >= DeckSize || !picked) return;
  _analytics.LogFirstChangeTowerSetClick(picked->Id, position);
  _invoker.Invoke(SetTower(picked->Id, position, false));
  Pick(nullptr);
}

void SelectDeckTowerSystem::SetDebugForcedTower(std::string_view towerId) {
  // Duplicates must be ignored here: otherwise each step would move the tower on by a swap, and A
  // put over B, C would end as C, A instead of A, A.
  for (int position = 0; position < DeckSize; ++position) {
    _invoker.Invoke(SetTower(towerId, position, true));
  }
}

void SelectDeckTowerSystem::Reset() {
  Pick(nullptr);
}

void SelectDeckTowerSystem::Pick(const TowerEntity* tower) {
  // Stored before it is published, so a subscriber that reads the context finds the new pick.
  _local.SelectedTower = tower;
  _stream.OnNext(tower);
}

void SelectTowerSetSystem::Select(int index) const {
  if (std::ranges::none_of(Account.TowerSets,
                           [&](const TowerBattleSet& set) { return set.Index == index; }))
    return;
  SelectTowerBattleSetCommandData record;
  record.Index = index;
  Invoker.Invoke(record);
}

void UpgradeTowerSystem::Upgrade(std::string_view towerId) const {
  if (!CanLevelUp(Settings, Wallets, PlayerId, Account.FindCard(towerId))) return;
  UpgradeTowerCommandData record;
  record.TowerId = std::string(towerId);
  Invoker.Invoke(std::move(record));
}

}  // namespace quarn
