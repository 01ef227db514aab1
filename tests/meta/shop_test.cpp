/*
 * Runs the main shop on a simulated clock and checks when its sections are made, refilled or left
 * alone, and what happens to buy counts and prices. The first step makes a new player's sections
 * from the schedule; after that, the next refresh is planned for 1 ms past the earliest expiry of
 * a scheduled section. Tests that must hear the first refresh, or put sections in place
 * beforehand, create the client unstarted and call `Start` themselves.
 */
#include <gmock/gmock.h>

#include "meta/shop_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr std::int64_t DayMs = std::int64_t{24} * 3600 * 1000;

std::vector<std::string> ItemIds(const ShopSectionModel& section) {
  std::vector<std::string> ids;
  ids.reserve(section.ShopItems.size());
  for (const ShopItemModel& item : section.ShopItems) ids.push_back(item.Id);
  return ids;
}

/// Counts the refreshes of the shop that have run.
struct RefreshCounter {
  explicit RefreshCounter(Client& client)
      : Subscription(
            client.Commands.Received.Stream.Subscribe([this](const RpcCommandData& record) {
              if (record.Is<RefreshMainShopCommandData>()) ++Refreshes;
            })) {}

  // Declared before the subscription, so that it is initialised before the callback can run and
  // outlives it on destruction. The callback holds `this`, so a counter has to stay where it was
  // made.
  int Refreshes = 0;
  quarn::Subscription Subscription;
};

TEST(MainShop, ANewPlayerGetsTheScheduleAtTheFirstStepAndItTurnsOverWhenItExpires) {
  LogCapture log;
  TestClient client;
  const std::int64_t start = client.Data.Time.GetTime();
  client.Advance(TestClient::FrameMs);

  const auto& sections = client.Data.Account.MainShopSections;
  ASSERT_THAT(sections,
              ElementsAre(Field(&ShopSectionModel::ScheduleSectionId, "schedule.offers"),
                          Field(&ShopSectionModel::ScheduleSectionId, "schedule.regular")));
  const ShopSectionModel& offers = sections[0];
  EXPECT_EQ(offers.Id, "shop.mainscreen.offers");
  EXPECT_THAT(ItemIds(offers), ElementsAre("shop.mainscreen.offers.0", "shop.mainscreen.offers.1",
                                           "shop.mainscreen.offers.2"));
  EXPECT_TRUE(offers.HasExpireTime);
  // Made in the first step, a frame after the start.
  EXPECT_EQ(offers.ExpireTime, start + TestClient::FrameMs + 14'400'000);
  EXPECT_EQ(client.Meta.ShopUpdates.NextRefreshTime(), offers.ExpireTime + 1);
  client.Advance(1000);  // the second refresh, asked for at the start, finds nothing to do

  client.Invoke(IncrementShopItemBuyCounterCommandData{.ShopItemId = "shop.mainscreen.offers.1"});
  const std::int64_t regularExpiry = sections[1].ExpireTime;

  // Four hours on, the offers turn over, and the regular section waits for its own time.
  Skip(client, offers.ExpireTime + 1 - client.Data.Time.GetTime(), DayMs);
  // The skip is a single jump whose one frame ends exactly at expiry + 1. The old section still
  // stands then, its buy count of 1 intact, and the refill shows after the next frame.
  EXPECT_EQ(sections[0].ShopItems[1].BuyAmount, 1);
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(sections[0].ShopItems[1].BuyAmount, 0);
  // The new four hours run from the refill, which came just after the four-hour mark, so they end
  // just after the regular section's eight. That makes the regular section the next one due.
  EXPECT_GT(sections[0].ExpireTime, regularExpiry);
  EXPECT_EQ(sections[1].ExpireTime, regularExpiry);
  EXPECT_EQ(client.Meta.ShopUpdates.NextRefreshTime(), regularExpiry + 1);

  // The next day, both have turned over, once each.
  RefreshCounter counter(client);
  Skip(client, DayMs);
  client.Advance(2 * TestClient::FrameMs);  // past an expiry that fell on the last hour
  EXPECT_GT(sections[1].ExpireTime, client.Data.Time.GetTime());
  EXPECT_GT(sections[0].ExpireTime, client.Data.Time.GetTime());
  // A day holds 24 / 4 = 6 turnovers of the offers and 24 / 8 = 3 of the regular section. It is an
  // upper bound, since hourly frames notice an expiry late and one refresh can serve both
  // sections.
  EXPECT_LE(counter.Refreshes, 6 + 3);  // a turn-over every four and every eight hours
  EXPECT_THAT(sections, testing::SizeIs(2));
}

TEST(MainShop, ANewPlayersShopIsMadeAtOnceAndAReturningOneWaitsForItsTime) {
  LogCapture log;
  {
    // The first step makes the shop; a second on, the refresh asked for at the start finds it made.
    TestClient client({.Start = false});
    RefreshCounter counter(client);
    client.Start();
    client.Advance(TestClient::FrameMs);
    EXPECT_EQ(counter.Refreshes, 1);
    const std::vector<std::string> offered = ItemIds(Section(client, "schedule.offers"));
    client.Advance(1000);
    EXPECT_EQ(counter.Refreshes, 2);
    EXPECT_THAT(client.Data.Account.MainShopSections, testing::SizeIs(2));
    EXPECT_EQ(ItemIds(Section(client, "schedule.offers")), offered);
  }
  {
    TestClient client({.Start = false});
    const std::int64_t now = client.Data.Time.GetTime();
    auto& sections = client.Data.Account.MainShopSections;
    for (const auto& entry : client.Data.Settings.ShopSettings.MainSchedule) {
      // Made as if a minute ago, so both sections have hours left and nothing falls due in the
      // three seconds below, which also run past the point where a new player's second refresh
      // came.
      sections.push_back(client.Data.Shop.Create(entry, now - 60'000));
    }
    const std::int64_t firstExpiry = std::min(sections[0].ExpireTime, sections[1].ExpireTime);
    RefreshCounter counter(client);
    client.Start();
    client.Advance(3000);
    EXPECT_EQ(counter.Refreshes, 0);
    EXPECT_EQ(client.Meta.ShopUpdates.NextRefreshTime(), firstExpiry + 1);
  }
}

TEST(MainShop, ASectionWhoseEntryIsGoneIsNotWaitedForAndANewEntryAppearsAtStart) {
  LogCapture log;
  TestClient client({.Start = false});
  const std::int64_t now = client.Data.Time.GetTime();
  const auto& schedule = client.Data.Settings.ShopSettings.MainSchedule;
  auto& sections = client.Data.Account.MainShopSections;
  sections.push_back(client.Data.Shop.Create(schedule[0], now));
  // Made a day ago with a life of eight hours, this section is long expired. Once renamed it
  // matches no schedule entry, so it stays in the list but must not set the next refresh time,
  // which would otherwise lie in the past. The one refresh comes from the regular entry, now
  // without a section.
  ShopSectionModel gone = client.Data.Shop.Create(schedule[1], now - DayMs);
  gone.ScheduleSectionId = "schedule.withdrawn";
  sections.push_back(gone);
  const std::vector<std::string> offered = ItemIds(sections[0]);
  const std::int64_t offersExpiry = sections[0].ExpireTime;

  RefreshCounter counter(client);
  client.Start();
  client.Advance(2000);
  EXPECT_EQ(counter.Refreshes, 1);
  ASSERT_THAT(sections, testing::SizeIs(3));
  EXPECT_EQ(sections[0].ExpireTime, offersExpiry);  // not due: left alone
  EXPECT_EQ(sections[1].ScheduleSectionId, "schedule.withdrawn");
  EXPECT_EQ(sections[2].ScheduleSectionId, "schedule.regular");
  EXPECT_EQ(client.Meta.ShopUpdates.NextRefreshTime(), offersExpiry + 1);
}

TEST(MainShop, SectionsThatNeverExpireNeverRefresh) {
  LogCapture log;
  TestClient client({.EditGameData = [](GameDataProvider& data) {
    for (auto& entry : data.Settings.ShopSettings.MainSchedule) entry.ExpireSecondsOffset = 0;
  }});
  // Both start-up refreshes have to be over before the counter subscribes, or it wouldn't stay at
  // 0.
  client.Advance(1000);  // the first refresh and the second, asked for at the start
  RefreshCounter counter(client);
  Skip(client, 3 * DayMs, 60'000);
  EXPECT_EQ(counter.Refreshes, 0);
  EXPECT_FALSE(client.Data.Account.MainShopSections[0].HasExpireTime);
  // An offset of 0 gives `Never` and not the creation time plus 0, which would be overdue at once.
  EXPECT_EQ(client.Data.Account.MainShopSections[0].ExpireTime, ShopSectionModel::Never);
}

TEST(MainShop, AForcedRefreshRefillsOnlyASectionOfTheSchedule) {
  LogCapture log;
  TestClient client;
  client.Advance(TestClient::FrameMs);
  client.Advance(1000);
  ShopSectionModel& offers = Section(client, "schedule.offers");
  offers.ShopItems[0].BuyAmount = 5;
  client.Meta.MainShop.ForceRefreshSection("schedule.unknown");
  EXPECT_EQ(offers.ShopItems[0].BuyAmount, 5);
  client.Meta.MainShop.ForceRefreshSection("schedule.offers");
  EXPECT_EQ(offers.ShopItems[0].BuyAmount, 0);
  // The four hours start again from the forced refresh, not from the old expiry.
  EXPECT_EQ(offers.ExpireTime, client.Data.Time.GetTime() + 14'400'000);
}

TEST(MainShop, AnOfferBoughtTwiceCountsInBothSectionsAndCardsRolledAnewArePricedAnew) {
  LogCapture log;
  TestClient client;
  client.Advance(TestClient::FrameMs);
  auto& sections = client.Data.Account.MainShopSections;
  // The copy puts the same item ids in two sections. A purchase names only the item id, so it has
  // to count in both.
  sections.push_back(sections[1]);
  client.Invoke(IncrementShopItemBuyCounterCommandData{.ShopItemId = "shop.regular.2"});
  EXPECT_EQ(sections[1].ShopItems[2].BuyAmount, 1);
  EXPECT_EQ(sections[2].ShopItems[2].BuyAmount, 1);

  // The price follows the cards that were rolled, whatever it was before.
  ShopItemModel& cards = sections[1].ShopItems[2];
  // A marker price for the roll to replace. The later check that the price is no longer 1 shows
  // that it was really computed again from the rolled cards.
  cards.PriceGroup = CreatePrice("item.soft", 1);
  client.Meta.ResetShopLoot.ResetLoot(cards);
  ASSERT_THAT(cards.Loot.Towers, testing::SizeIs(1));
  EXPECT_EQ(cards.PriceGroup, CreateBaseSoftPrice(client.Data.Settings.TowerSettings, cards.Loot));
  EXPECT_NE(cards.PriceGroup, CreatePrice("item.soft", 1));
  // Rolling the loot anew keeps the buy count, unlike a section's refresh, which sets it to 0.
  EXPECT_EQ(cards.BuyAmount, 1);
}

}  // namespace
}  // namespace quarn
