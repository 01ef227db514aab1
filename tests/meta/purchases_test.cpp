/*
 * Follows purchases from the offer to the wallet, along two ways. Prices in items are taken from
 * the wallet at once and the loot is granted with them; a store purchase stays pending until the
 * store confirms it, and its reward is then granted on the main thread. The tests compare balances
 * before and after, so that a refusal must leave them alone and a grant must come once. Most work
 * on a whole client, one puts its own store under the system that applies purchases, and the last
 * restarts the client between steps.
 */
#include <gmock/gmock.h>

#include "meta/shop_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Finds an offer among the sections now in the account's shop and throws if it isn't there. The
// reference points into those sections, so it lasts only as long as they are left unchanged.
const ShopItemModel& Offer(Client& client, std::string_view id) {
  for (const ShopSectionModel& section : client.Data.Account.MainShopSections) {
    for (const ShopItemModel& item : section.ShopItems) {
      if (item.Id == id) return item;
    }
  }
  throw std::logic_error("no such offer");
}

TEST(Purchases, ACardChestBoughtThreeTimesPaysThriceForOneRollAndIsRefusedWhenShort) {
  TestClient client;
  const LootEntity& chest = *client.GameData.Loots.Get("loot.chest.coop");
  const Price price{"item.card", 10};
  // Tops the wallet up to exactly 30, the price of three chests at 10 each: four would cost 40 and
  // are refused, and after three a single one is too dear.
  Give(client, "item.card", 30 - Amount(client, "item.card"));
  auto& received = client.Data.Account.CallbackContext.ReceivedLoots;
  // Drops whatever loot the client already holds, so that the sizes below count this test's
  // purchases alone. Three chests then add one entry, not three.
  received.clear();

  EXPECT_FALSE(client.Meta.Purchases.Buy(chest, price, 4));
  EXPECT_TRUE(client.Meta.Purchases.Buy(chest, price, 3));
  EXPECT_EQ(Amount(client, "item.card"), 0);
  ASSERT_THAT(received, SizeIs(1));
  EXPECT_EQ(received[0].LootId, "loot.chest.coop");
  EXPECT_FALSE(client.Meta.Purchases.Buy(chest, price, 1));
  EXPECT_THAT(received, SizeIs(1));
}

TEST(Purchases, AnOfferForMoneyGrantsExactlyWhatWasShown) {
  TestClient client;
  client.Advance(TestClient::FrameMs);
  const ShopItemModel& bundle = Offer(client, "shop.mainscreen.offers.1");  // 45 hard
  // One short of the price of 45. The single item given further down closes the gap, and the
  // purchase then leaves 0.
  Give(client, "item.hard", 44 - Amount(client, "item.hard"));
  const int soft = Amount(client, "item.soft");
  int bought = 0;
  EXPECT_FALSE(client.Meta.Purchases.Buy(bundle.Loot, bundle.PriceGroup, 1, [&] { ++bought; }));
  // A count of zero is refused like a short wallet, and in neither case does the callback run.
  EXPECT_FALSE(client.Meta.Purchases.Buy(bundle.Loot, bundle.PriceGroup, 0, [&] { ++bought; }));
  EXPECT_EQ(Amount(client, "item.soft"), soft);
  EXPECT_EQ(bought, 0);

  Give(client, "item.hard", 1);
  // Copied before buying, so the comparison doesn't depend on what the purchase does to the offer
  // itself.
  const LootModel shown = bundle.Loot;
  EXPECT_TRUE(client.Meta.Purchases.Buy(bundle.Loot, bundle.PriceGroup, 1, [&] { ++bought; }));
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Amount(client, "item.hard"), 0);
  EXPECT_EQ(Amount(client, "item.soft"), soft + 200);
  const LootModel& granted = client.Data.Account.CallbackContext.ReceivedLoots.back();
  ASSERT_THAT(granted.Towers, SizeIs(shown.Towers.size()));
  // Compared line by line, since towers rolled anew at the purchase could differ from those shown
  // while their number stayed the same.
  for (std::size_t line = 0; line < shown.Towers.size(); ++line) {
    EXPECT_EQ(granted.Towers[line].Tower, shown.Towers[line].Tower);
    EXPECT_EQ(granted.Towers[line].Amount, shown.Towers[line].Amount);
  }
}

TEST(Purchases, AStoreOfferBeforeTheStoreHasStartedIsRefused) {
  TestClient client({.Start = false});  // the store starts when the game has loaded
  const ShopItemModel hard =
      client.Data.Shop.Create(client.GameData.ShopSections.Get("shop.section.hard")->ShopItems[0]);
  ASSERT_FALSE(client.Meta.Store.IsInitialized());
  EXPECT_FALSE(client.Meta.Purchases.Buy(hard.Loot, hard.PriceGroup, 1));
  EXPECT_FALSE(client.Meta.Store.Pending().has_value());
}

TEST(Purchases, AStorePurchaseIsStartedAndCompletedByTheStoresIdGrantedOnceAndSavedAtOnce) {
  // Declared before the client, which is given a pointer to it and so must be destroyed first.
  CountingStore saves;
  TestClient client({.EditGameData =
                         [](GameDataProvider& data) {
                           // Gives each purchase a store id unlike its own, such as
                           // "store.purchase.hard.60" for "purchase.hard.60"; with equal ids a
                           // mix-up of the two would go unseen.
                           for (const PurchaseEntity& purchase : data.Purchases)
                             data.Purchases.Get(purchase.Id)->StoreProductId =
                                 "store." + purchase.Id;
                         },
                     .EditSetup = [&](ClientSetup& setup) { setup.Saves = &saves; }});
  client.Advance(TestClient::FrameMs);
  ShopItemModel hard =
      client.Data.Shop.Create(client.GameData.ShopSections.Get("shop.section.hard")->ShopItems[0]);
  const int start = Amount(client, "item.hard");

  // Cancelled: nothing.
  ASSERT_TRUE(client.Meta.Store.IsInitialized());
  EXPECT_TRUE(client.Meta.Purchases.Buy(hard.Loot, hard.PriceGroup, 1));
  EXPECT_EQ(client.Meta.Store.Pending(), "store.purchase.hard.60");
  EXPECT_TRUE(client.Meta.Store.Cancel());
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(client, "item.hard"), start);

  // Confirmed: the purchase's own reward, once, and written before the next frame.
  EXPECT_TRUE(client.Meta.Purchases.Buy(hard.Loot, hard.PriceGroup, 1));
  EXPECT_FALSE(client.Meta.Purchases.Buy(hard.Loot, hard.PriceGroup, 1));  // one at a time
  // Read before the confirmation, so that the save it causes is told from earlier ones.
  const int writes = saves.Writes;
  EXPECT_TRUE(client.Meta.Store.Confirm());
  EXPECT_FALSE(client.Meta.Store.Confirm());
  // Runs the main thread's queue without advancing the client, so both the grant and the save have
  // to come from here.
  client.Core.MainThread.Update();
  EXPECT_EQ(Amount(client, "item.hard"), start + 60);
  EXPECT_GT(saves.Writes, writes);
  // Another second of play must not bring the reward again.
  client.Advance(1000);
  EXPECT_EQ(Amount(client, "item.hard"), start + 60);

  LogCapture log;
  client.Meta.StorePurchases.ApplyPurchase("purchase.hard.60");  // the entity's id, not the store's
  EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("Unable to find purchase entity")));
  EXPECT_EQ(Amount(client, "item.hard"), start + 60);
}

/// A store that reports whatever a test tells it to.
struct ReportingStore final : IStore {
  // Counts as started once `Initialize` has handed over a handler.
  bool IsInitialized() const override { return static_cast<bool>(Report); }
  void Initialize(CompletedHandler onCompleted) override { Report = std::move(onCompleted); }
  // Accepts any purchase but reports nothing by itself; the test calls `Report` when it wants an
  // answer.
  bool StartPurchase(std::string_view) override { return true; }
  CompletedHandler Report;
};

TEST(Purchases, AStoreReportIsGrantedOncePerTransactionAndEveryTimeWithoutOne) {
  TestClient client;
  ReportingStore store;
  TaskTrackerSystem tasks(GameLoadedTask);
  MetaFloor& meta = client.Meta;
  ApplyPurchaseSystem purchases({client.GameData, client.Net.Invoker, client.State.Saves,
                                 client.Core.MainThread, store, meta.MenuAnalytics},
                                tasks);
  tasks.FinishTask(GameLoadedTask);
  // Stops the test here if no handler has arrived, as calling an empty `Report` below would throw.
  ASSERT_TRUE(store.IsInitialized());
  const int start = Amount(client, "item.hard");

  for (const char* transaction : {"t.1", "t.1", "t.2", "", ""})
    store.Report({.ProductId = "purchase.hard.60", .TransactionId = transaction});
  client.Core.MainThread.Update();
  // Five reports make four grants: the second "t.1" is dropped, "t.2" counts, and both reports
  // without a transaction count, as nothing marks them as repeats.
  EXPECT_EQ(Amount(client, "item.hard"), start + 4 * 60);
}

TEST(Purchases, WhatWouldBePaidForNothingOrLostIsRefusedFirst) {
  TestClient client;
  Give(client, "item.card", 100);
  const int cards = Amount(client, "item.card");
  LogCapture log;
  for (const auto& [lootId, count] : std::vector<std::pair<std::string, int>>{
           {"loot.unknown", 1}, {"loot.chest.coop", 0}, {"loot.chest.coop", -2}}) {
    PurchaseLootboxCommandData purchase{.LootId = lootId, .Count = count};
    // At 10 cards each, a count of 0 would cost nothing and one of -2 would come to -20, so the
    // balance must stay the same in all three cases.
    purchase.PriceGroup.Emplace().emplace_back(PurchaseItem{.Id = "item.card", .Amount = 10});
    client.Invoke(purchase);
    EXPECT_EQ(Amount(client, "item.card"), cards) << lootId << " x" << count;
  }
  EXPECT_THAT(log.Errors, SizeIs(3));

  // An offer that names a store purchase holds no prices: as a loot table it would be free.
  ShopItemEntity storeOffer = client.GameData.ShopSections.Get("shop.section.hard")->ShopItems[0];
  const int hard = Amount(client, "item.hard");
  EXPECT_FALSE(client.Meta.Purchases.Buy(storeOffer, 1));
  EXPECT_EQ(Amount(client, "item.hard"), hard);

  PurchaseCommandData taking = MakePurchase({}, {});
  // A negative amount as large as the balance would empty the wallet if it were granted.
  taking.Items.push_back(PurchaseItem{.Id = "item.hard", .Amount = -hard});
  client.Invoke(taking);
  EXPECT_EQ(Amount(client, "item.hard"), hard);
}

// The co-op tickets' way: bought as a loot table, an offer pays its prices from the wallet even
// when its group also names a purchase of the store.
TEST(Purchases, AnOfferBoughtAsALootTablePaysFromTheWalletWhicheverPurchaseItNames) {
  TestClient client;
  // A copy, so the changes to its price group stay out of the game data. Two of them cost 2 * 20 =
  // 40 and bring 2 * 3 = 6 tickets.
  ShopItemEntity tickets = client.GameData.Settings.CoopSettings.Purchase;  // 20 hard, 3 tickets
  tickets.PriceGroup.Type = PriceType::InAppPurchase;
  tickets.PriceGroup.PurchaseId = "purchase.hard.60";
  Give(client, "item.hard", 40 - Amount(client, "item.hard"));
  const int held = Amount(client, "item.ticket");

  EXPECT_TRUE(client.Meta.Purchases.Buy(tickets, 2));
  EXPECT_EQ(Amount(client, "item.hard"), 0);
  EXPECT_EQ(Amount(client, "item.ticket"), held + 6);
  // Nothing was started at the store, although the group is marked as an in-app purchase.
  EXPECT_FALSE(client.Meta.Store.Pending().has_value());
  EXPECT_FALSE(client.Meta.Purchases.Buy(tickets, 1));  // and it is short now
}

TEST(Purchases, RestartingBetweenStepsLosesNothingAndGrantsNothingTwice) {
  LogCapture log;
  RestartingClient client;
  client.Advance(FixedStepMs);
  // Copied, like the offer below, because the shop is compared with it after the restart.
  const auto sections = client->Data.Account.MainShopSections;
  const ShopItemModel bundle = sections[0].ShopItems[1];
  client->Net.Invoker.Invoke([&] {
    GiveInGameItemCommandData give;
    give.ItemId = "item.hard";
    give.Amount = 45;
    return give;
  }());
  const int hard = Amount(*client, "item.hard");
  const int soft = Amount(*client, "item.soft");
  EXPECT_TRUE(client->Meta.Purchases.Buy(bundle.Loot, bundle.PriceGroup, 1));
  // The buy counter has a command of its own, sent after the purchase.
  client->Net.Invoker.Invoke(IncrementShopItemBuyCounterCommandData{.ShopItemId = bundle.Id});

  client.Restart();
  client.Advance(FixedStepMs);
  EXPECT_EQ(Amount(*client, "item.hard"), hard - 45);
  EXPECT_EQ(Amount(*client, "item.soft"), soft + 200);
  // The shop is the one that was on offer, with its purchase counted, not a new roll.
  const auto& now = client->Data.Account.MainShopSections;
  ASSERT_THAT(now, SizeIs(sections.size()));
  // The same expiry time shows that the section was kept over the restart.
  EXPECT_EQ(now[0].ExpireTime, sections[0].ExpireTime);
  EXPECT_EQ(now[0].ShopItems[1].BuyAmount, 1);

  client.Restart();
  client.Advance(FixedStepMs);
  // A second restart must not replay the purchase: the gain is still 200.
  EXPECT_EQ(Amount(*client, "item.soft"), soft + 200);
  EXPECT_THAT(client->Data.Account.CallbackContext.ReceivedLoots, SizeIs(testing::Ge(1u)));
}

}  // namespace
}  // namespace quarn
