#pragma once

#include <string_view>

#include "data/economy/wallet.h"
#include "data/match/match_context.h"

namespace quarn {

/// Finds the wallet that an item lives in: a participant's battle wallet for a battle currency, and
/// the account's for anything else. `isEnemy` means the opponent of `playerId`.
class WalletProvider {
 public:
  WalletProvider(const Repository<ItemEntity>& items, Wallet& accountWallet,
                 const MatchContextProvider& match)
      : _items(items), _accountWallet(accountWallet), _match(match) {}

  /// Null for a battle wallet outside a battle, and for an opponent's account, which is elsewhere.
  Wallet* GetWallet(bool battleCurrency, const Guid& playerId, bool isEnemy = false) const;

  /// Null when the item or its wallet is unknown, or the wallet has never held it.
  ItemModel* GetItem(std::string_view itemId, const Guid& playerId, bool isEnemy = false) const;

  int GetAmount(std::string_view itemId, const Guid& playerId, bool isEnemy = false) const;

 private:
  const Repository<ItemEntity>& _items;
  Wallet& _accountWallet;
  const MatchContextProvider& _match;
};

}  // namespace quarn
