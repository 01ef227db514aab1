#pragma once

#include "commands/cards/exp_tower_rpc_system.h"
#include "commands/economy/player_experience.h"
#include "commands/economy/wallet_rpc_system.h"

namespace quarn {

/// Hands loot over: experience, then cards, then items.
class LootRpcSystem {
 public:
  LootRpcSystem(OnlineContext& player, const LootFactory& factory,
                const ExpPlayerRpcSystem& experience, const ExpTowerRpcSystem& cards,
                const WalletRpcSystem& wallet)
      : _player(player),
        _factory(factory),
        _experience(experience),
        _cards(cards),
        _wallet(wallet) {}

  /// To the local player's account, and into the queue of loot to show. Battle currency is dropped.
  void Give(const LootModel& loot) const;

  /// The same with one roll of the table, multiplied by `amount`.
  void Give(const LootEntity& table, int amount = 1) const { Give(_factory.Create(table, amount)); }

  /// To a battle's participant, unannounced. Every device books the battle currency; the rest
  /// belongs to an account, so only the earner's own device does.
  void GiveInBattle(const LootModel& loot, const Guid& playerId) const;

  /// Gives the last battle's reward, if it still waits.
  void TakeBattleLoot() const;

 private:
  void GiveToAccount(const LootModel& loot) const;

  OnlineContext& _player;
  const LootFactory& _factory;
  const ExpPlayerRpcSystem& _experience;
  const ExpTowerRpcSystem& _cards;
  const WalletRpcSystem& _wallet;
};

}  // namespace quarn
