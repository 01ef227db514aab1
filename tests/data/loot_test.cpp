/*
 * Rolls loot and shop offers with a seeded random service, so each run draws the same numbers.
 * LootFactory turns tables into amounts of cards and items, and ShopFactory uses it to fill offers
 * and sections. Some tests repeat a roll fifty times and look at the set of results, and one
 * replays the draws on a second service with the same seed. The order and number of draws are
 * therefore part of what is checked.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/economy/shop.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

class LootTest : public testing::Test {
 protected:
  // Equal bounds and a probability of 1 make a line that always gives this amount.
  static TowerLootEntity Cards(TowerQuality quality, int amount) {
    return {.AvailableQualities = {quality},
            .MinAmount = amount,
            .MaxAmount = amount,
            .Probability = 1};
  }

  static TowerLootEntity Cards(const std::string& towerId, int min, int max) {
    return {
        .IsTarget = true, .TowerId = towerId, .MinAmount = min, .MaxAmount = max, .Probability = 1};
  }

  const GameDataProvider& Data = ShippedGameData();
  // Loot uses Random and Shop uses Loot, so the three must be declared in this order.
  RandomService Random{7};
  const LootFactory Loot{Data, Random};
  const ShopFactory Shop{Data.Settings.TowerSettings, Loot};
};

TEST_F(LootTest, MultipliesCountsButNotExperienceAndOnlyCardsReachTheirMaximum) {
  const LootEntity table{
      .Exp = 5, .Towers = {Cards("tower.arrow", 1, 2)}, .Items = {{"item.soft", 10, 12}}};
  std::set<int> cards, coins;
  for (int roll = 0; roll < 50; ++roll) {
    // The amount is drawn first and then multiplied. Cards draw 1 or 2 and give 3 or 6. Coins draw
    // 10 or 11, as their maximum of 12 is left out, and give 30 or 33.
    const LootModel loot = Loot.Create(table, 3);
    EXPECT_EQ(loot.Exp, 5);
    cards.insert(loot.Towers.at(0).Amount);
    coins.insert(loot.Items.at(0).Amount);
  }
  EXPECT_EQ(cards, (std::set{3, 6}));
  EXPECT_EQ(coins, (std::set{30, 33}));
}

TEST_F(LootTest, SpreadsTheWholeTotalOverFewTowersOfItsQualityButNeverATarget) {
  LootEntity table{.Towers = {Cards(TowerQuality::Common, 40), Cards("tower.arrow", 1, 1)}};
  // The 40 cards go to at most three towers. With the target's own line that makes at most four
  // lines and 41 cards.
  table.Towers[0].MaxUnique = 3;
  int most = 0;
  for (int roll = 0; roll < 50; ++roll) {
    const std::vector<TowerLootModel> cards = Loot.Create(table).Towers;
    // The target comes first though it is listed second. It is Common too, so an amount above 1
    // would mean that the spread had reached it.
    EXPECT_TRUE(cards.at(0).Tower->Id == "tower.arrow" && cards[0].Amount == 1);
    int total = 0;
    for (const TowerLootModel& line : cards) {
      EXPECT_EQ(line.Tower->Quality, TowerQuality::Common);
      total += line.Amount;
    }
    EXPECT_EQ(total, 41);
    most = std::max(most, Count(cards));
  }
  EXPECT_EQ(most, 4);
}

TEST_F(LootTest, DrawsInAFixedOrderEvenForLinesThatGiveNothing) {
  LootEntity table{.Towers = {Cards("tower.arrow", 1, 9), Cards("tower.peat", 1, 9),
                              Cards(TowerQuality::None, 5)},
                   .Items = {{"item.soft", 0, 1'000'000}}};
  // This line draws its chance and nothing more, while the other two go on to draw amounts before
  // they turn out to give no tower.
  table.Towers[0].Probability = 0;
  const LootModel loot = Loot.Create(table);

  RandomService twin(7);
  // One chance for each tower line. A draw over the whole range follows, then the amounts of the
  // second and third line with their maximum raised by one, since Range leaves out its upper end.
  for (int line = 0; line < 3; ++line) twin.NextFloat();
  twin.Range(IntMin, IntMax);
  twin.Range(1, 10);
  twin.Range(5, 6);
  EXPECT_TRUE(loot.Towers.empty());
  EXPECT_EQ(loot.Items.at(0).Amount, twin.Range(0, 1'000'000));
}

TEST_F(LootTest, ABattleRewardLeavesOutWhatIsZero) {
  // Of the four numbers just the 100 and the 3 become lines.
  const LootModel loot = Loot.Create(0, 100, 0, 3);
  ASSERT_EQ(Count(loot.Items), 2);
  EXPECT_TRUE(loot.Items[0].Item->Id == "item.soft" && loot.Items[0].Amount == 100);
  EXPECT_TRUE(loot.Items[1].Item->Id == "item.card" && loot.Items[1].Amount == 3);
}

TEST_F(LootTest, AnOfferOfCardsCostsWhatItRolled) {
  ShopItemEntity offer{.Loot = {.Towers = {Cards(TowerQuality::Rare, 4)}},
                       .PriceGroup = {.Type = PriceType::BaseTowerSoftPrice},
                       .IsTargetTower = true};
  // All four cards then go to one tower, so the price is four times that of one Rare card.
  offer.Loot.Towers[0].IsSingle = true;
  const ShopItemModel item = Shop.Create(offer);
  const int cardPrice = Data.Settings.TowerSettings.BaseSoftPrice.at(TowerQuality::Rare);
  EXPECT_EQ(Count(item.Loot.Towers), 1);
  EXPECT_EQ(item.PriceGroup, CreatePrice(SoftMoneyId, 4 * cardPrice));
}

TEST_F(LootTest, ARefilledSectionKeepsItsSlotAndTakesTheNewExpiry) {
  ShopSectionScheduleEntity schedule{.Id = "slot",
                                     .DefaultSection = {.ShopItems = {{}}, .Savable = true},
                                     .ExpireSecondsOffset = 3'000'000};
  ShopSectionModel section = Shop.Create(schedule, 500);
  EXPECT_TRUE(section.HasExpireTime);
  // 3'000'000 seconds become 3'000'000'000 milliseconds on top of 500. That is more than 32 bits
  // with a sign can hold.
  EXPECT_EQ(section.ExpireTime, 3'000'000'500);

  section.ShopItems.at(0).BuyAmount = 1;
  schedule = {.Id = "other", .DefaultSection = {.Id = "fresh", .ShopItems = {{}}}};
  Shop.Populate(section, schedule, 900);
  // Id and items come from the new schedule, but the slot's id and Savable stay as they were first
  // made.
  EXPECT_TRUE(section.Id == "fresh" && section.ScheduleSectionId == "slot" && section.Savable);
  EXPECT_TRUE(!section.HasExpireTime && section.ExpireTime == ShopSectionModel::Never);
  EXPECT_EQ(section.ShopItems.at(0).BuyAmount, 0);
}

}  // namespace
}  // namespace quarn
