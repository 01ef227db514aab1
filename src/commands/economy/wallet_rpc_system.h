#pragma once

#include <string_view>

#include "commands/profile/progress_ports.h"
#include "data/economy/wallet_provider.h"

namespace quarn {

// Whether a player holds enough, `amount` times over. What a wallet lacks counts as 0.
bool CanPay(const WalletProvider& wallets, const Guid& playerId, std::string_view itemId,
            int amount);
bool CanPay(const WalletProvider& wallets, const Guid& playerId, const Price& price,
            int amount = 1);
bool CanPay(const WalletProvider& wallets, const Guid& playerId, const PriceGroup& priceGroup,
            int amount = 1);

/// The one place where wallets change. `isEnemy` means the opponent of `playerId`.
class WalletRpcSystem {
 public:
  WalletRpcSystem(const Repository<ItemEntity>& items, const WalletProvider& wallets,
                  IAnalyticsRpcSystem& analytics)
      : _items(items), _wallets(wallets), _analytics(analytics) {}

  /// Paying more than is held empties the entry: ask `CanPay` first.
  void Pay(std::string_view itemId, int amount, const Guid& playerId, bool isEnemy = false) const;

  /// Pays the whole group `amount` times if the player can, and otherwise nothing.
  bool TryPay(const PriceGroup& priceGroup, const Guid& playerId, int amount = 1) const;

  /// A negative amount takes away. A battle currency outside a battle is dropped.
  /// Throws `std::invalid_argument` for an id that names no item.
  void Add(std::string_view itemId, int amount, const Guid& playerId, bool isEnemy = false) const;

 private:
  void SetAmount(ItemModel& item, int amount) const;

  const Repository<ItemEntity>& _items;
  const WalletProvider& _wallets;
  IAnalyticsRpcSystem& _analytics;
};

}  // namespace quarn
