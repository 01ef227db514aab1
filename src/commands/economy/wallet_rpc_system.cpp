/*
 * Checks and changes the amounts that wallets hold. Checks go through `CanPay`; changes to an
 * existing entry go through `SetAmount`, which keeps amounts at 0 or above and reports money to
 * analytics. `TryPay` joins both.
 */
#include "commands/economy/wallet_rpc_system.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {

bool CanPay(const WalletProvider& wallets, const Guid& playerId, std::string_view itemId,
            int amount) {
  return wallets.GetAmount(itemId, playerId) >= amount;
}

bool CanPay(const WalletProvider& wallets, const Guid& playerId, const Price& price, int amount) {
  // Multiplied in 64 bits: 100,000 times a price of 50,000 would overflow an `int` and could make
  // a huge price look affordable.
  return wallets.GetAmount(price.ItemId, playerId) >= std::int64_t{amount} * price.Amount;
}

bool CanPay(const WalletProvider& wallets, const Guid& playerId, const PriceGroup& priceGroup,
            int amount) {
  return std::ranges::all_of(priceGroup.Prices, [&](const Price& price) {
    return CanPay(wallets, playerId, price, amount);
  });
}

void WalletRpcSystem::Pay(std::string_view itemId, int amount, const Guid& playerId,
                          bool isEnemy) const {
  ItemModel* item = _wallets.GetItem(itemId, playerId, isEnemy);
  if (!item) return Log::Error("WalletManager itemModel is null for itemId:{}", itemId);
  SetAmount(*item, SaturatingSub(item->Amount, amount));
}

bool WalletRpcSystem::TryPay(const PriceGroup& priceGroup, const Guid& playerId, int amount) const {
  // The whole group is checked before the first payment, so a missing last item doesn't leave the
  // earlier ones spent.
  if (!CanPay(_wallets, playerId, priceGroup, amount)) return false;
  for (const Price& price : priceGroup.Prices) {
    Pay(price.ItemId, SaturatingMul(amount, price.Amount), playerId);
  }
  return true;
}

void WalletRpcSystem::Add(std::string_view itemId, int amount, const Guid& playerId,
                          bool isEnemy) const {
  if (ItemModel* item = _wallets.GetItem(itemId, playerId, isEnemy)) {
    return SetAmount(*item, SaturatingAdd(item->Amount, amount));
  }

  // The wallet has no entry yet, so the item's own data decides which wallet gets one. A negative
  // amount starts the entry at 0. Without a wallet, nothing is booked.
  const ItemEntity* entity = _items.Get(itemId);
  if (!entity) throw std::invalid_argument(fmt::format("There is no item with id {}", itemId));
  if (Wallet* wallet = _wallets.GetWallet(entity->IsBattleCurrency, playerId, isEnemy)) {
    (*wallet)[entity->Id] = {entity, std::max(amount, 0)};
  }
}

void WalletRpcSystem::SetAmount(ItemModel& item, int amount) const {
  item.Amount = std::max(amount, 0);
  if (item.Entity->Id == SoftMoneyId || item.Entity->Id == HardMoneyId) {
    _analytics.SetByType(AnalyticsPropertyType::Money);
  }
}

}  // namespace quarn
