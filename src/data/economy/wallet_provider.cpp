/*
 * Resolves an item id to its entry in the right wallet: GetAmount relies on GetItem, which looks
 * up the item and lets GetWallet choose by its currency kind. A failed step gives null, which
 * GetAmount turns into 0.
 */
#include "data/economy/wallet_provider.h"

namespace quarn {

Wallet* WalletProvider::GetWallet(bool battleCurrency, const Guid& playerId, bool isEnemy) const {
  // The account branch ignores `playerId`, so it needs no battle.
  if (!battleCurrency) return isEnemy ? nullptr : &_accountWallet;
  BattleContext* context = _match.GetBattleContext(playerId, isEnemy);
  return context ? &context->Wallet : nullptr;
}

ItemModel* WalletProvider::GetItem(std::string_view itemId, const Guid& playerId,
                                   bool isEnemy) const {
  const ItemEntity* item = _items.Get(itemId);
  Wallet* wallet = item ? GetWallet(item->IsBattleCurrency, playerId, isEnemy) : nullptr;
  return wallet ? Find(*wallet, itemId) : nullptr;
}

int WalletProvider::GetAmount(std::string_view itemId, const Guid& playerId, bool isEnemy) const {
  const ItemModel* item = GetItem(itemId, playerId, isEnemy);
  return item ? item->Amount : 0;
}

}  // namespace quarn
