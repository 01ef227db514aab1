/*
 * Splits loot between the account and the battle wallets. Experience, cards and ordinary items go
 * through `GiveToAccount`, which skips battle currency; `GiveInBattle` books that currency
 * separately, so no line is counted twice.
 */
#include "commands/economy/loot_rpc_system.h"

#include <utility>

namespace quarn {

void LootRpcSystem::Give(const LootModel& loot) const {
  GiveToAccount(loot);
  _player.Private.CallbackContext.ReceivedLoots.push_back(loot);
}

void LootRpcSystem::GiveInBattle(const LootModel& loot, const Guid& playerId) const {
  if (playerId == _player.Public.PlayerGuid) GiveToAccount(loot);
  for (const ItemLootModel& line : loot.Items) {
    if (line.Item->IsBattleCurrency) _wallet.Add(line.Item->Id, line.Amount, playerId);
  }
}

void LootRpcSystem::TakeBattleLoot() const {
  // The reward is emptied before it is given, so a second call finds nothing.
  if (const auto loot = std::exchange(_player.Private.BattleLoot, std::nullopt)) Give(*loot);
}

void LootRpcSystem::GiveToAccount(const LootModel& loot) const {
  _experience.AddExp(loot.Exp);
  for (const TowerLootModel& line : loot.Towers) _cards.AddTower(line);
  for (const ItemLootModel& line : loot.Items) {
    if (!line.Item->IsBattleCurrency) {
      _wallet.Add(line.Item->Id, line.Amount, _player.Public.PlayerGuid);
    }
  }
}

}  // namespace quarn
