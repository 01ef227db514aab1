#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/state/save_system.h"
#include "commands/economy/loot_rpc_system.h"
#include "commands/economy/shop_records.h"
#include "commands/road/command.h"
#include "commands/road/invoke_command_system.h"
#include "meta/adverts/ad_system.h"
#include "services/store/store.h"

namespace quarn {

/// A shop offer being bought for exactly the loot that was shown: the prices are left out when
/// `priceGroup` has none.
PurchaseCommandData MakePurchase(const LootModel& loot, const PriceGroup& priceGroup);

/// Where every buy button begins. Each `Buy` says whether the purchase was started; one that the
/// player can't afford is not.
class PurchaseInGameSystem {
 public:
  struct Ports {
    const GameDataProvider& GameData;
    const WalletProvider& Wallets;
    const Guid& PlayerGuid;
    InvokeCommandSystem& Invoker;
    IStore& Store;
    AdSystem& Ads;
    MainMenuAnalyticsSystem& Analytics;
  };

  explicit PurchaseInGameSystem(const Ports& ports) : _ports(ports) {}

  /// A loot table for one price, `amount` times.
  bool Buy(const LootEntity& loot, const Price& price, int amount);

  /// A loot table for a group of prices from the wallet, `amount` times. Whether the group also
  /// names a purchase of the store or an advert is not asked: this is the wallet's way to buy.
  /// A group that holds no prices and names such a purchase is refused, though: it has nothing to
  /// pay in the wallet, and would give the loot away.
  bool Buy(const LootEntity& loot, const PriceGroup& priceGroup, int amount);

  /// An offer's loot table, as above (the co-op tickets).
  bool Buy(const ShopItemEntity& offer, int amount) {
    return Buy(offer.Loot, offer.PriceGroup, amount);
  }

  /// A rolled offer of the main shop: from the wallet (`amount` times affordable, paid once), in
  /// the store, whose completion grants the purchase's own reward, or by watching an advert.
  /// `onBought` follows a grant of `loot` itself.
  bool Buy(const LootModel& loot, const PriceGroup& priceGroup, int amount,
           std::function<void()> onBought = nullptr);

 private:
  Ports _ports;
};

/// Grants what the store reports as bought, once each, and saves it at once: the store has the
/// player's money.
class ApplyPurchaseSystem : Pinned {
 public:
  struct Ports {
    const GameDataProvider& GameData;
    InvokeCommandSystem& Invoker;
    SaveSystem& Saves;
    ThreadSystem& MainThread;
    IStore& Store;
    MainMenuAnalyticsSystem& Analytics;
  };

  /// Starts the store when the game has loaded.
  ApplyPurchaseSystem(const Ports& ports, const TaskTrackerSystem& tasks);

  /// By the store's product id. The failure's message, or empty when granted.
  std::string ApplyPurchase(std::string_view productId);

 private:
  Ports _ports;
  std::vector<std::string> _transactions;  // completed ones, which a store may report again
  Subscription _loaded;
};

/// The store's products: the game's purchases that are paid in it, at the prices given to
/// analytics.
std::vector<LocalStore::Product> StoreProducts(const Repository<PurchaseEntity>& purchases);

/// The commands of purchases.
void AddPurchaseCommands(RpcCommandProvider& commands, const Repository<LootEntity>& tables,
                         const WalletRpcSystem& wallet, const LootFactory& factory,
                         const LootRpcSystem& loot);

}  // namespace quarn
