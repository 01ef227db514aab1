/*
 * Checks the short texts made for prices, amounts, loot and names. Price labels run over a whole
 * client, because adverts and store prices depend on whether their services are ready; the
 * formatting of amounts and store prices is tried directly on its functions. Several cases cover
 * what is shown when a text can't be made, and whether an error is logged with it.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_client.h"
#include "ui/text/amount_strings.h"
#include "ui/text/price_string_service.h"

namespace quarn {
namespace {

using testing::ElementsAre;

PriceGroup Money(std::vector<Price> prices) {
  return {.Type = PriceType::InGameItems, .Prices = std::move(prices)};
}

/// The price labels over a whole client, in English.
struct Prices : testing::Test {
  // Finds a purchase by its type, so the tests don't depend on the ids in the shipped data. It has
  // to return a reference, so with nothing to refer to it throws and the test fails. The reference
  // points into the data of Game and lasts as long as that does.
  const PurchaseEntity& FirstOf(PurchaseType type) {
    for (const PurchaseEntity& purchase : Game.Data.GameData.Purchases)
      if (purchase.Type == type) return purchase;
    throw std::runtime_error("the shipped data has no such purchase");
  }
  PriceGroup Bought(const PurchaseEntity& purchase) {
    return {.Type = PriceType::InAppPurchase, .PurchaseId = purchase.Id};
  }

  // The log is declared first, so it is already there while the client and the texts are made.
  // Labels comes last because it is built from both.
  LogCapture Logs;
  TestClient Game;
  LocalizationManager Texts{ShippedResources(), SystemLanguage::English};
  PriceStringService Labels{Game.Data.GameData, Game.Meta.Store, Game.Meta.Ads, Texts, "."};
};

TEST_F(Prices, MoneyShowsEachPictureAndAmountRedWhereThePlayerCantPay) {
  const PriceGroup both = Money({{"item.soft", 10}, {"item.hard", 2}});
  // The pictures follow the order of the list and not their own numbers: silver comes first with
  // sprite 1, then the other currency with sprite 0.
  EXPECT_EQ(Labels.Convert(both, true), "<sprite=1>10 <sprite=0>2");
  EXPECT_EQ(Labels.Convert(both, false),
            "<sprite=1><color=#FF2F52>10</color> <sprite=0><color=#FF2F52>2</color>");
  EXPECT_EQ(Labels.Convert(both, "Upgrade {0}", true), "Upgrade <sprite=1>10 <sprite=0>2");
  EXPECT_EQ(Labels.Convert(Money({}), true), "");
  EXPECT_TRUE(Logs.Errors.empty());

  // A currency without a picture is left out, and logged; the space before the next stays.
  EXPECT_EQ(Labels.Convert(Money({{"item.gem", 3}, {"item.soft", 5}}), true), " <sprite=1>5");
  EXPECT_THAT(Logs.Errors, ElementsAre("Unable to find icon for item item.gem"));
}

TEST_F(Prices, AnAdvertIsFreeOnceLoadedAndAStorePriceWaitsForTheStore) {
  const PriceGroup advert = Bought(FirstOf(PurchaseType::RewardedVideo));
  const PriceGroup store = Bought(FirstOf(PurchaseType::Consumable));
  Game.Advance(TestClient::FrameMs);
  EXPECT_EQ(Labels.Convert(advert, true), "Unavailable");
  Game.Meta.AdService.FinishLoading();
  Game.Advance(TestClient::FrameMs);
  // The player is said to be unable to pay, yet the label is neither red nor refused, since a
  // loaded advert costs nothing.
  EXPECT_EQ(Labels.Convert(advert, false), "Free");

  // The client may have opened the store already. Only when it hasn't can the label of a closed
  // store be checked, and the store is then opened for the rest of the test.
  if (!Game.Meta.Store.IsInitialized()) {
    EXPECT_EQ(Labels.Convert(store, true), "Unavailable");
    Game.Meta.Store.Initialize([](const StorePurchase&) {});
  }
  // This relies on the store's first product having the same price as the first consumable in the
  // game data.
  const LocalStore::Product& product = Game.Meta.Store.Products().front();
  EXPECT_EQ(Labels.Convert(store, true),
            StorePriceText(product.Price, product.IsoCurrencyCode, "."));
  // An id that no purchase has reads the same as a store that isn't ready.
  EXPECT_EQ(Labels.Convert({.Type = PriceType::InAppPurchase, .PurchaseId = "nothing"}, true),
            "Unavailable");
}

TEST(TextServices, StorePricesKeepTwoDecimalsAtMostAndTheirCurrencysPlace) {
  struct Case {
    double Price;
    NullableString Code;
    std::string DecimalPoint;
    std::string Text;
  };
  // Prices are rounded to two decimals and lose their trailing zeros, so 2.999 becomes 3.00 and
  // then 3. The dollar sign stands in front, the rouble letter directly behind, and another code
  // follows after a space. Codes are matched by case, so a lower-case usd counts as another code,
  // and a null one hides the amount altogether.
  for (const Case& c : {
           Case{4.99, "USD", ".", "$4.99"},
           Case{0.50, "USD", ".", "$0.5"},
           Case{4.99, "USD", ",", "$4,99"},
           Case{149.00, "RUB", ".", "149\u0440"},
           Case{1.50, "EUR", ".", "1.5 EUR"},
           Case{120, "JPY", ".", "120 JPY"},
           Case{4.99, "usd", ".", "4.99 usd"},
           Case{2.999, "USD", ".", "$3"},
           Case{4.99, NullableString(), ".", "UNKNOWN"},
       })
    EXPECT_EQ(StorePriceText(c.Price, c.Code, c.DecimalPoint), c.Text) << c.Text;
}

TEST(TextServices, AmountsAndOneLineLoots) {
  // The smaller amount comes first whichever way round they are given, and equal ones become a
  // single number.
  EXPECT_EQ(AmountText(7, 3), "x3-7");
  EXPECT_EQ(AmountText(3, 7), "x3-7");
  EXPECT_EQ(AmountText(4, 4), "x4");
  EXPECT_EQ(ItemSpriteTag("item.soft"), "<sprite name=item.soft>");

  LogCapture log;
  const ItemEntity soft{.Id = "item.soft"};
  const TowerEntity tower{};
  EXPECT_EQ(SingleAmount(LootEntity{.Items = {{"item.soft", 5, 9}}}), "x5-9");
  EXPECT_EQ(SingleAmount(LootEntity{.Towers = {{.MinAmount = 2, .MaxAmount = 2}}}), "x2");
  EXPECT_EQ(SingleAmount(LootModel{.Items = {{&soft, 12}}}), "x12");
  EXPECT_EQ(SingleAmount(LootModel{.Towers = {{&tower, 3}}}), "x3");
  EXPECT_TRUE(log.Errors.empty());

  // Two lines: the rolled loot shows nothing, the table a Cyrillic "х0" and an error.
  EXPECT_EQ(SingleAmount(LootModel{.Towers = {{&tower, 3}}, .Items = {{&soft, 1}}}), "");
  EXPECT_TRUE(log.Errors.empty());
  EXPECT_EQ(SingleAmount(LootEntity{.Towers = {{.MinAmount = 1}}, .Items = {{"item.soft", 1, 2}}}),
            "\u04450");
  EXPECT_THAT(log.Errors,
              ElementsAre("Unable to get single amount string from non single loot entity"));
}

TEST(TextServices, NamesComeFromTheTextsAndAnUnnamedConstantByItsNumber) {
  LocalizationManager texts{ShippedResources(), SystemLanguage::English};
  const LocalizationService names{texts};
  EXPECT_EQ(names.GetName("item.soft"), "Silver");
  EXPECT_EQ(names.GetEnum(TowerQuality::Rare), "Rare");
  // A missing text shows as its key.
  EXPECT_EQ(names.GetEnum(static_cast<TowerQuality>(7)), "TowerQuality.7.name");
  // A missing text shows its key, which here reveals how the key is made: the id with .description
  // after it.
  EXPECT_EQ(names.GetDescription("nothing"), "nothing.description");
}

}  // namespace
}  // namespace quarn
