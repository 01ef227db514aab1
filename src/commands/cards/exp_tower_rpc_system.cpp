/*
 * Adds copies to the local player's cards, raises their levels and keeps the account's crit power
 * in step. `LevelUp` rebuilds that power from the whole collection, so no running sum can drift.
 */
#include "commands/cards/exp_tower_rpc_system.h"

#include <algorithm>

#include "commands/cards/card_levels.h"
#include "core/util/numbers.h"

namespace quarn {

void ExpTowerRpcSystem::AddTower(const TowerLootModel& loot) const {
  PrivateOnlineContext& account = _player.Private;
  if (!account.FindCard(loot.Tower->Id)) {
    account.Towers.push_back(CreateTowerCard(_settings, *loot.Tower));
    SortCards(account.Towers);
    _analytics.SetByType(AnalyticsPropertyType::OpenedTowersCount);
  }
  // Looked up again, because adding and sorting can move the cards in memory.
  TowerModel& card = *account.FindCard(loot.Tower->Id);
  card.Exp = SaturatingAdd(card.Exp, loot.Amount);
}

int ExpTowerRpcSystem::AddTowerExp(TowerModel& card, int exp) const {
  const int added = std::min(exp, GetAvailableTotalExp(_settings, card));
  card.Exp = SaturatingAdd(card.Exp, added);
  card.TotalExp = SaturatingAdd(card.TotalExp, added);
  return added;
}

bool ExpTowerRpcSystem::LevelUp(TowerModel& card) const {
  if (!CanLevelUp(_settings, _wallets, _player.Public.PlayerGuid, &card)) return false;
  // The cost depends on the current level, so it is taken before the level rises.
  card.Exp -= GetExpForNextLevel(_settings, card);
  ++card.Level;
  UpdateCritPower();
  return true;
}

void ExpTowerRpcSystem::UpdateCritPower() const {
  float power = _settings.BaseCritPower;
  for (const TowerModel& card : _player.Private.Towers) {
    const int minLevel = GetMinLevel(_settings, card.Entity->Quality);
    for (const auto& [level, bonus] : _settings.AdditionalCrit) {
      // The starting level earns nothing: a card that began at 3 and is now 5 gets the bonuses of
      // 4 and 5.
      if (minLevel < level && level <= card.Level) power += bonus;
    }
  }
  _player.Private.CritPower = power;
}

}  // namespace quarn
