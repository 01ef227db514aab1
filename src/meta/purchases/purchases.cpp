/*
 * Handles buying from the button to the grant. PurchaseInGameSystem checks what the wallet can
 * afford and sends a record, or starts a store purchase or an advert; the two commands then check
 * the record's values, take the payment and give the loot. Store purchases take another path: Buy
 * only starts them, and the store's later report reaches ApplyPurchaseSystem, which grants the
 * reward of the purchase entity through a loot command.
 */
#include "meta/purchases/purchases.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/economy/economy_commands.h"
#include "commands/economy/wallet_records.h"
#include "commands/road/checks.h"
#include "core/log/log.h"
#include "core/util/collections.h"

namespace quarn {
namespace {

// A purchase id marks a group that is settled by the store or an advert; the same group may hold
// wallet prices too.
bool IsPaidOutside(const PriceGroup& priceGroup) {
  return !priceGroup.PurchaseId.empty();
}

bool HasNoNegativeAmount(const NullableList<PurchaseItem>& lines) {
  return std::ranges::all_of(lines, [](const PurchaseItem& line) { return line.Amount >= 0; });
}

struct PurchaseLootboxCommand {
  using Data = PurchaseLootboxCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet | SyncFlag::TowerCollection;

  const Repository<LootEntity>& Tables;
  const WalletRpcSystem& Wallet;
  const LootRpcSystem& Loot;

  // Checked before anything is paid.
  Refusal Validate(const Data& data) const {
    // Execute dereferences the table it looks up, so an unknown id has to be refused here.
    if (Refusal refusal = RequireLootTable(Tables, data.LootId)) return refusal;
    return Require({
        {data.Count >= 1, "The count is below 1"},
        {HasNoNegativeAmount(data.PriceGroup), "A price is negative"},
    });
  }

  // Unaffordable, it does nothing and still counts as run.
  void Execute(const Data& data) const {
    // Payment comes before the loot, and one Count serves both: a record for 3 hands 3 to TryPay
    // and 3 to Give.
    if (!Wallet.TryPay(CreatePrice(data.PriceGroup), data.PlayerId, data.Count)) return;
    Loot.Give(*Tables.Get(data.LootId), data.Count);
  }
};

struct PurchaseCommand {
  using Data = PurchaseCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet | SyncFlag::TowerCollection;

  const LootFactory& Factory;
  const WalletRpcSystem& Wallet;
  const LootRpcSystem& Loot;

  // A negative line would take away from the player.
  Refusal Validate(const Data& data) const {
    return Require({
        {data.Exp >= 0, "The experience is negative"},
        {HasNoNegativeAmount(data.Towers) && HasNoNegativeAmount(data.Items),
         "An amount is negative"},
        {HasNoNegativeAmount(data.PriceGroup), "A price is negative"},
    });
  }

  // Without prices, an advert's reward, it is granted without paying.
  void Execute(const Data& data) const {
    if (!data.PriceGroup.empty() && !Wallet.TryPay(CreatePrice(data.PriceGroup), data.PlayerId))
      return;
    Loot.Give(Factory.Create(data.Exp, data.Towers, data.Items, data.IconAddress,
                             data.LootAnimationType));
  }
};

}  // namespace

PurchaseCommandData MakePurchase(const LootModel& loot, const PriceGroup& priceGroup) {
  PurchaseCommandData purchase{.Exp = loot.Exp,
                               .PriceGroup = ToPurchaseItems(priceGroup),
                               .IconAddress = loot.IconAddress,
                               .LootAnimationType = loot.LootAnimationType};
  // Emplace makes the list present before lines are added, so loot without towers sends an empty
  // list rather than a missing one. The same holds for the items below.
  purchase.Towers.Emplace();
  for (const TowerLootModel& line : loot.Towers)
    purchase.Towers.push_back(PurchaseItem{.Id = line.Tower->Id, .Amount = line.Amount});
  purchase.Items.Emplace();
  for (const ItemLootModel& line : loot.Items)
    purchase.Items.push_back(PurchaseItem{.Id = line.Item->Id, .Amount = line.Amount});
  return purchase;
}

bool PurchaseInGameSystem::Buy(const LootEntity& loot, const Price& price, int amount) {
  // Zero or a negative amount is stopped before the wallet is asked. The record carries the unit
  // price and the count separately: for 3 at 50 it holds 50 and 3, and the command passes both to
  // TryPay.
  if (amount < 1 || !CanPay(_ports.Wallets, _ports.PlayerGuid, price, amount)) return false;
  PurchaseLootboxCommandData purchase{.LootId = loot.Id, .Count = amount};
  purchase.PriceGroup.Emplace().emplace_back(
      PurchaseItem{.Id = price.ItemId, .Amount = price.Amount});
  _ports.Invoker.Invoke(std::move(purchase));
  return true;
}

bool PurchaseInGameSystem::Buy(const LootEntity& loot, const PriceGroup& priceGroup, int amount) {
  // Both conditions are needed: a group that has a purchase id and also wallet prices may still be
  // bought here.
  if (IsPaidOutside(priceGroup) && priceGroup.Prices.empty()) {
    Log::Error("[Purchase] {} has nothing to pay in the wallet: it is paid outside the game",
               loot.Id);
    return false;
  }
  if (amount < 1 || !CanPay(_ports.Wallets, _ports.PlayerGuid, priceGroup, amount)) return false;
  PurchaseLootboxCommandData purchase{.LootId = loot.Id, .Count = amount};
  purchase.PriceGroup = ToPurchaseItems(priceGroup);
  _ports.Invoker.Invoke(std::move(purchase));
  return true;
}

bool PurchaseInGameSystem::Buy(const LootModel& loot, const PriceGroup& priceGroup, int amount,
                               std::function<void()> onBought) {
  if (!IsPaidOutside(priceGroup)) {
    // Checked for `amount` but paid once: no amount would check nothing at all.
    if (amount < 1 || !CanPay(_ports.Wallets, _ports.PlayerGuid, priceGroup, amount)) return false;
    _ports.Invoker.Invoke(MakePurchase(loot, priceGroup));
    if (onBought) onBought();
    return true;
  }

  const PurchaseEntity* purchase = _ports.GameData.Purchases.Get(priceGroup.PurchaseId);
  if (!purchase) return false;
  // A store that isn't ready, or an advert that isn't loaded, falls through to the false at the
  // end, with nothing started.
  if (purchase->Type == PurchaseType::Consumable && _ports.Store.IsInitialized()) {
    // The start is logged only once the store has accepted it, so a refused one leaves no trace in
    // analytics.
    if (!_ports.Store.StartPurchase(purchase->StoreProductId)) return false;
    _ports.Analytics.LogInappPurchaseStart(purchase->StoreProductId);
    return true;
  }
  if (purchase->Type == PurchaseType::RewardedVideo && _ports.Ads.IsLoaded().Value()) {
    // The advert may end after this call has returned, so the loot and prices are captured by
    // value. The system itself is captured by pointer and must still exist then.
    _ports.Ads.Show("Shop", [this, loot, priceGroup, onBought = std::move(onBought)] {
      _ports.Invoker.Invoke(MakePurchase(loot, priceGroup));
      if (onBought) onBought();
    });
    return true;
  }
  return false;
}

ApplyPurchaseSystem::ApplyPurchaseSystem(const Ports& ports, const TaskTrackerSystem& tasks)
    : _ports(ports) {
  _loaded = tasks.TaskFinished().Subscribe([this](std::string_view task) {
    // Other finished tasks are ignored, and a store that is already initialized isn't given a
    // second callback.
    if (task != GameLoadedTask || _ports.Store.IsInitialized()) return;
    _ports.Store.Initialize([this](const StorePurchase& purchase) {
      // The list of transactions is read and written only inside this main-thread task, so
      // repeated reports are compared one after another. The purchase is captured by value, since
      // the reference may be gone when the task runs.
      _ports.MainThread.RunOnMainThread([this, purchase] {
        // A purchase without a transaction id can't be told from another: it is granted, since
        // the player has paid for it.
        if (!purchase.TransactionId.empty()) {
          if (Contains(_transactions, purchase.TransactionId)) return;
          _transactions.push_back(purchase.TransactionId);
        }
        // Any text returned is a failure, so a report that gets this far is logged to analytics
        // either as failed or as complete, never both.
        if (const std::string failure = ApplyPurchase(purchase.ProductId); !failure.empty()) {
          _ports.Analytics.LogInappPurchaseFail(purchase.ProductId, failure);
          return;
        }
        _ports.Analytics.LogInappPurchaseComplete({purchase.ProductId, purchase.IsoCurrencyCode,
                                                   purchase.LocalizedPrice,
                                                   purchase.TransactionId});
      });
    });
  });
}

std::string ApplyPurchaseSystem::ApplyPurchase(std::string_view productId) {
  // An empty id never reaches the lookup, so it can't match an entity whose own StoreProductId is
  // empty.
  const PurchaseEntity* purchase =
      productId.empty() ? nullptr : _ports.GameData.GetByStoreProductId(productId);
  if (!purchase) {
    std::string failure = fmt::format("Unable to find purchase entity {}", productId);
    Log::Error("[Purchase] {}", failure);
    return failure;
  }
  // The reward is dereferenced for its id below, so an entity without one has to end here, before
  // a command is sent.
  if (!purchase->Reward) {
    std::string failure = fmt::format("{} has no reward", purchase->Id);
    Log::Error("[Purchase] {}", failure);
    return failure;
  }
  _ports.Invoker.Invoke(GiveLootCommandData{.LootId = purchase->Reward->Id});
  // Flushed after the command, since before it there would be no reward to write.
  _ports.Saves.Flush();
  return {};
}

std::vector<LocalStore::Product> StoreProducts(const Repository<PurchaseEntity>& purchases) {
  std::vector<LocalStore::Product> products;
  for (const PurchaseEntity& purchase : purchases) {
    // Other types, such as a rewarded video, aren't paid in the store, and a consumable without a
    // product id could be neither started there nor matched to a report.
    if (purchase.Type != PurchaseType::Consumable || purchase.StoreProductId.empty()) continue;
    products.push_back({.Id = purchase.StoreProductId,
                        .IsoCurrencyCode = "CAD",
                        .Price = purchase.AnalyticsCadPrice});
  }
  return products;
}

void AddPurchaseCommands(RpcCommandProvider& commands, const Repository<LootEntity>& tables,
                         const WalletRpcSystem& wallet, const LootFactory& factory,
                         const LootRpcSystem& loot) {
  commands.Add(PurchaseLootboxCommand{tables, wallet, loot});
  commands.Add(PurchaseCommand{factory, wallet, loot});
}

}  // namespace quarn
