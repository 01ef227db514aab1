/*
 * Drives the shop through real taps and checks the wallet, the offers and the header after each
 * purchase. Offers sit in timed sections, drawn anew when bought from or when their time ends, and
 * in static ones; the fixture finds a card in either by its id, scrolls to it and taps it. A tap
 * leads to a preview or, for an advert offer, straight to the advert's dialog, which the tests
 * then answer. Advert offers depend on an advert having loaded, so tests wait for that and step
 * once more before reading them. The last test repeats purchases across restarts and compares the
 * cards' texts.
 */
#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "commands/profile/profile_records.h"
#include "screens_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

class Shop : public ScreensTest {
 protected:
  // The base constructor has already brought the game to its main menu, so the shop can be opened
  // here.
  explicit Shop(ScreensOptions options = {}) : ScreensTest(std::move(options)) {
    Open(MenuType::Shop);
  }

  QQuickItem* Screen() { return Floor().Shop.Screen.View(); }

  // Cards in the order of containers, then sections, then offers; MainShown's lists are compared
  // in that order. The pointers are for use at once, as a redraw may replace the views.
  std::vector<ShopItemView*> MainCards() {
    std::vector<ShopItemView*> cards;
    for (const auto& container : Floor().Shop.MainShop.Containers())
      for (ShopSectionView* section : container->ShopSectionViews())
        for (ShopItemView* card : section->ShopItemViews()) cards.push_back(card);
    return cards;
  }

  // Looks through the timed sections first, then the static ones, passing over cards that have no
  // model yet. Null when no card has the id. Tests call it again after a purchase to get the card
  // as redrawn.
  ShopItemView* Card(const std::string& shopItemId) {
    for (ShopItemView* card : MainCards())
      if (card->Model() && card->Model()->Id == shopItemId) return card;
    for (const auto& section : Floor().Shop.StaticShop.Views())
      for (ShopItemView* card : section->ShopItems())
        if (card->Model() && card->Model()->Id == shopItemId) return card;
    return nullptr;
  }

  /// Scrolls the list until the card is in sight, and taps it.
  void TapCard(const std::string& shopItemId) {
    ShopItemView* card = Card(shopItemId);
    ASSERT_TRUE(card) << shopItemId;
    QQuickItem* list = FindItem(*Screen(), "list");
    ASSERT_TRUE(list);
    auto* content = list->property("contentItem").value<QQuickItem*>();
    // Measured within the list's content, so the value does not change with how far the list is
    // scrolled.
    const qreal y = card->mapToItem(content, QPointF(0, 0)).y();
    const qreal most = list->property("contentHeight").toReal() - list->height();
    // Leaves 100 pixels above the card where it can. With a furthest scroll of 600, a card at 900
    // would ask for 800 and gets 600, and one at 40 gets 0. The clamp needs content at least as
    // high as the list.
    list->setProperty("contentY", std::clamp(y - 100, 0.0, most));
    // The list must have moved before Tap works out the card's place in the window.
    _scene->Play(50);
    Tap(*card);
  }

  QString Text(ShopItemView& card, const char* property) {
    return card.property(property).toString();
  }

  /// Each card of the timed sections as the player reads it: title, amount and price, once an
  /// advert has loaded.
  std::vector<std::string> MainShown() {
    // Without a loaded advert the advert offers read "Unavailable", so two lists taken at
    // different moments would differ for that reason alone.
    EXPECT_TRUE(_scene->PlayUntil([&] { return Game().Meta.Ads.IsLoaded().Value(); }, 2000));
    _scene->Step();  // the refresh runs in the next step
    std::vector<std::string> shown;
    for (ShopItemView* card : MainCards())
      shown.push_back(
          (Text(*card, "title") + "|" + Text(*card, "amount") + "|" + Text(*card, "price"))
              .toStdString());
    return shown;
  }
};

TEST_F(Shop, TheShopTabShowsTheTimedSectionsWithTheirCountdownsAndTheStaticSections) {
  ASSERT_TRUE(Screen());
  const std::vector<ShopSectionModel>& sections = Game().Data.Account.MainShopSections;
  ASSERT_EQ(sections.size(), 2u);
  std::size_t offers = 0;
  for (const ShopSectionModel& section : sections) offers += section.ShopItems.size();
  // One card for each offer in the account's sections, none missing and none drawn twice.
  EXPECT_EQ(MainCards().size(), offers);

  // Each title counts down to its section's end, on the game's clock.
  std::vector<QString> countdowns;
  WalkItems(*Screen(), [&](QQuickItem& item) {
    if (auto* countdown = qobject_cast<CountdownView*>(&item))
      countdowns.push_back(countdown->Text());
  });
  EXPECT_THAT(countdowns, testing::ElementsAre("03:59", "07:59"));

  // Each card offer shows the stone it is a card of, not a card's back.
  std::vector<ShopItemView*> shown = MainCards();
  for (const auto& section : Floor().Shop.StaticShop.Views())
    for (ShopItemView* card : section->ShopItems()) shown.push_back(card);
  int cardOffers = 0;
  for (ShopItemView* card : shown) {
    const ShopItemModel* model = card->Model();
    // Only offers of a single chosen tower are checked, since just there one icon can stand for
    // the whole loot.
    if (!model || !model->IsTargetTower || model->Loot.Towers.size() != 1) continue;
    ++cardOffers;
    EXPECT_EQ(Text(*card, "icon").toStdString(), model->Loot.Towers.front().Tower->IconAddress);
  }
  // Guards against a pass in which the loop above skipped every card.
  EXPECT_GT(cardOffers, 0);

  ShopItemView* chest = Card("shop.section.chests.0");
  ASSERT_TRUE(chest);
  EXPECT_EQ(Text(*chest, "title"), "Wicker creel");
  EXPECT_EQ(Text(*chest, "price"), "<sprite=1>150");  // the silver's picture, then the amount
  EXPECT_TRUE(chest->Available());
}

TEST_F(Shop, BuyingByMoneyIsRefusedWhenShortAndOtherwiseTakesThePriceAndMarksASingleOfferSold) {
  const int hard = Amount("item.hard");
  // The first half needs a player who cannot pay the 45, so a change of the starting wallet stops
  // the test here.
  ASSERT_LT(hard, 45);
  TapCard("shop.mainscreen.offers.1");  // 45 amber, not bought at once: a question first
  EXPECT_EQ(DialogTitle(), "Pedlar's bundle");
  // True only says that a visible button was tapped, not that the purchase went through; the
  // amounts below tell that.
  ASSERT_TRUE(TakeOffer());
  EXPECT_EQ(Amount("item.hard"), hard);  // short: the button is dead, and nothing changes
  LootPreviewPopupView* preview = Floor().Loot.Preview.View();
  EXPECT_TRUE(preview->IsOpen());
  EXPECT_FALSE(preview->ActionInteractable());
  Tap(*preview->ButtonsNamed("close").back());
  EXPECT_FALSE(preview->IsOpen());
  EXPECT_EQ(Card("shop.mainscreen.offers.1")->Model()->BuyAmount, 0);
  EXPECT_EQ(Shown("item.hard"), hard);

  // Enough for one purchase: 100 less the price of 45 leaves the 55 expected below.
  Game().Data.Account.Wallet.at("item.hard").Amount = 100;
  const int soft = Amount("item.soft");
  TapCard("shop.mainscreen.offers.1");
  ASSERT_TRUE(TakeOffer());
  EXPECT_EQ(Amount("item.hard"), 55);
  EXPECT_EQ(Amount("item.soft"), soft + 200);
  EXPECT_EQ(Shown("item.hard"), 55);  // the header, once the coins have flown
  EXPECT_EQ(Shown("item.soft"), soft + 200);
  // Redrawn from the player's shop: sold, faded, and deaf to taps.
  ShopItemView* sold = Card("shop.mainscreen.offers.1");
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->Model()->BuyAmount, 1);
  EXPECT_EQ(Text(*sold, "price"), "Sold");
  EXPECT_FALSE(sold->Available());
  EXPECT_DOUBLE_EQ(sold->opacity(), 0.45);
  // A second tap on the sold card must open no preview, hence the empty title.
  TapCard("shop.mainscreen.offers.1");
  EXPECT_EQ(DialogTitle(), "");
}

TEST_F(Shop, BuyingInTheStoreGoesThroughTheStandInAndGrantsTheProductOnlyWhenConfirmed) {
  ShopItemView* card = Card("shop.section.hard.0");
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->Available());               // the store is up once the game has loaded
  EXPECT_EQ(Text(*card, "price"), "1.29 CAD");  // the stand-in store's price of the product
  const int hard = Amount("item.hard");

  // No source is known before the first tap, so the one found afterwards must come from it.
  EXPECT_FALSE(Floor().Menus.CoinSources.GetCoinSourcePosition("item.hard"));
  TapCard("shop.section.hard.0");
  // The amber it gives flies from the offer that was tapped.
  const auto source = Floor().Menus.CoinSources.GetCoinSourcePosition("item.hard");
  ASSERT_TRUE(source);
  // The card's rectangle is taken where it stands now, after TapCard has scrolled, and the list
  // must not move between the tap and this check.
  EXPECT_TRUE(card->mapRectToScene(card->boundingRect()).contains(*source));
  ASSERT_TRUE(TakeOffer());
  EXPECT_EQ(DialogTitle(), "Stand-in store");
  ASSERT_TRUE(Answer("Cancel"));
  EXPECT_EQ(Amount("item.hard"), hard);
  // A cancelled purchase must not stay pending, as the same product is bought again below.
  EXPECT_FALSE(Game().Meta.Store.Pending());

  TapCard("shop.section.hard.0");
  ASSERT_TRUE(TakeOffer());
  ASSERT_TRUE(Answer("Take it free"));
  EXPECT_EQ(Amount("item.hard"), hard + 60);
  EXPECT_EQ(Shown("item.hard"), hard + 60);
  EXPECT_TRUE(Card("shop.section.hard.0")->Available());  // bought as often as wished
}

TEST_F(Shop, BuyingByAdvertGrantsTheLootWhenWatchedToTheEndAndNothingWhenClosedEarly) {
  ShopItemView* card = Card("shop.mainscreen.offers.0");
  ASSERT_TRUE(card);
  // Used twice: closing an advert uses it up, and the second attempt needs the next one.
  const auto loaded = [&] { return Game().Meta.Ads.IsLoaded().Value(); };
  ASSERT_TRUE(_scene->PlayUntil(loaded, 2000));
  _scene->Step();
  EXPECT_EQ(Text(*card, "price"), "Free");
  const int soft = Amount("item.soft");

  TapCard("shop.mainscreen.offers.0");
  EXPECT_EQ(DialogTitle(), "Stand-in advert");  // bought at once: no question first
  ASSERT_TRUE(Answer("Close early"));
  EXPECT_EQ(Amount("item.soft"), soft);

  ASSERT_TRUE(_scene->PlayUntil(loaded, 2000));  // the next advert
  _scene->Step();
  TapCard("shop.mainscreen.offers.0");
  ASSERT_TRUE(Answer("Watch to the end"));
  EXPECT_EQ(Amount("item.soft"), soft + 60);
  EXPECT_EQ(Shown("item.soft"), soft + 60);
  EXPECT_EQ(Text(*Card("shop.mainscreen.offers.0"), "price"), "Sold");
}

TEST_F(Shop, AnAdvertOfferIsUnavailableFromTheAdvertsCloseUntilTheNextHasLoaded) {
  ASSERT_TRUE(_scene->PlayUntil([&] { return Game().Meta.Ads.IsLoaded().Value(); }, 2000));
  _scene->Step();
  TapCard("shop.mainscreen.offers.2");
  ASSERT_TRUE(Answer("Close early"));
  // Checked right after the close, while the next advert is still on its way; otherwise the card
  // would already be for sale again.
  ASSERT_FALSE(Game().Meta.Ads.IsLoaded().Value());
  ShopItemView* card = Card("shop.mainscreen.offers.2");
  EXPECT_FALSE(card->Available());
  EXPECT_EQ(Text(*card, "price"), "Unavailable");
  const int soft = Amount("item.soft");
  Tap(*card);  // ignored
  EXPECT_EQ(DialogTitle(), "");
  EXPECT_EQ(Amount("item.soft"), soft);

  ASSERT_TRUE(_scene->PlayUntil([&] { return Game().Meta.Ads.IsLoaded().Value(); }, 2000));
  _scene->Step();  // the refresh runs in the next step
  EXPECT_TRUE(card->Available());
  EXPECT_EQ(Text(*card, "price"), "Free");
}

TEST_F(Shop, AChestGivesTheLootItsCardHoldsAndHoldsANewOneForTheNextPurchase) {
  // Turns loot into plain pairs of tower id and amount, so it can be compared with the popup and
  // kept after the card's model has changed.
  const auto towers = [](const LootModel& loot) {
    std::vector<std::pair<std::string, int>> lines;
    lines.reserve(loot.Towers.size());
    for (const TowerLootModel& line : loot.Towers) lines.emplace_back(line.Tower->Id, line.Amount);
    return lines;
  };
  // What the popup shows of the chest opened: each card's tower and count.
  const auto received = [&] {
    std::vector<std::pair<std::string, int>> lines;
    for (const QVariant& cell : Floor().Loot.Received.View()->Grid()) {
      const QVariantMap map = cell.toMap();
      // Drops the one character before the number, as the loot's own amounts are plain integers.
      // The order is kept, so the popup must list towers as the loot does.
      lines.emplace_back(map["id"].toString().toStdString(),
                         map["amount"].toString().mid(1).toInt());
    }
    return lines;
  };
  std::vector<std::vector<std::pair<std::string, int>>> bought;
  for (int purchase = 0; purchase < 2; ++purchase) {
    // Filled up before each purchase, so both end at 1000 - 150 = 850.
    Game().Data.Account.Wallet.at("item.soft").Amount = 1000;
    ShopItemView* chest = Card("shop.section.chests.0");
    ASSERT_TRUE(chest);
    // Taken before the tap, because the purchase puts new loot on the card.
    const auto shown = towers(chest->Model()->Loot);
    TapCard("shop.section.chests.0");
    ASSERT_TRUE(TakeOffer());
    EXPECT_EQ(Amount("item.soft"), 850);
    EXPECT_EQ(received(), shown) << "purchase " << purchase;
    // The popup has to be gone before the next round taps the card beneath it.
    DismissReceivedLoot();
    bought.push_back(shown);
  }
  EXPECT_NE(bought[0], bought[1]);  // rolled anew after the first
}

TEST_F(Shop, AnOffersPreviewShowsWhatItGivesAndADoubleTapOnItsButtonPaysOnce) {
  Game().Data.Account.Wallet.at("item.soft").Amount = 1000;
  // A reference to the card's model, read only before the purchase below.
  const ShopItemModel& offer = *Card("shop.section.chests.0")->Model();
  TapCard("shop.section.chests.0");
  LootPreviewPopupView* preview = Floor().Loot.Preview.View();
  ASSERT_TRUE(preview && preview->IsOpen());
  EXPECT_FALSE(preview->Towers().isEmpty());
  // The items row shows only when the offer holds items, so both cases are compared with the model
  // instead of one being assumed.
  EXPECT_EQ(preview->Items().isEmpty(), offer.Loot.Items.empty());
  EXPECT_EQ(FindItem(*preview, "preview.items")->isVisible(), !offer.Loot.Items.empty());
  EXPECT_TRUE(preview->ActionInteractable());

  QQuickItem* button = FindItem(*preview, "preview.action");
  // Worked out once, so the second click lands on the same pixel while the popup is closing. Tap
  // would not do here: it plays 400 ms after each click, long enough to miss the closing.
  const QPoint center = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
  QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, center);
  _scene->Play(60);  // closing
  QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, center);
  _scene->Play(400);
  // One payment of 150; a second would have left 700.
  EXPECT_EQ(Amount("item.soft"), 850);
  EXPECT_FALSE(preview->IsOpen());
}

TEST_F(Shop, TheShopTurnsOverWhenItsSectionEnds) {
  const int draws = Floor().Shop.MainShop.Draws();
  // Four hours in milliseconds, the length of the first section; the second runs for eight, so its
  // 07:59 becomes 03:59.
  _scene->Clock.Advance(4LL * 3600 * 1000);
  _scene->Play(100);
  EXPECT_GT(Floor().Shop.MainShop.Draws(), draws);
  std::vector<QString> countdowns;
  WalkItems(*Screen(), [&](QQuickItem& item) {
    if (auto* countdown = qobject_cast<CountdownView*>(&item))
      countdowns.push_back(countdown->Text());
  });
  // The first section has begun anew; the second has half its time left.
  EXPECT_THAT(countdowns, testing::ElementsAre("04:00", "03:59"));
  // The new draw replaces the old cards; leftovers would raise the count.
  EXPECT_EQ(MainCards().size(), 9u);
}

TEST_F(Shop, ALanguageChangeRedrawsTheMainAndTheStaticSections) {
  // The texts change first, so that the redraw after the command already finds the new language.
  Floor().Texts.ChangeLanguage(SystemLanguage::Russian);
  Game().Net.Invoker.Invoke(
      ChangeLanguageCommonData{.Language = static_cast<int>(SystemLanguage::Russian)});
  _scene->Play(100);
  EXPECT_EQ(Text(*Card("shop.section.chests.0"), "title"), "Плетёный короб");
  EXPECT_EQ(Text(*Card("shop.mainscreen.offers.1"), "title"), "Узелок в дорогу");
  QString title;
  WalkItems(*Screen(), [&](QQuickItem& item) {
    // Keeps the first section title met in the walk and ignores those after it.
    if (auto* view = qobject_cast<ShopSectionTitleView*>(&item); view && title.isEmpty())
      title = view->property("title").toString();
  });
  EXPECT_EQ(title, "Лоток коробейника");
}

TEST_F(Shop, TheListScrollsByDragAndByWheel) {
  QQuickItem* list = FindItem(*Screen(), "list");
  ASSERT_TRUE(list);
  // A list that fits its window could not scroll, and the checks below would mean nothing.
  ASSERT_GT(list->property("contentHeight").toReal(), list->height());
  QQuickWindow& window = _scene->Window.Window();
  const QPoint from = list->mapToScene({list->width() / 2, list->height() * 0.8}).toPoint();
  QTest::mousePress(&window, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 10; ++step) {
    // Ten moves of 30 pixels with a frame after each, 300 upwards in all, so the list sees a drag
    // and not a single jump.
    QTest::mouseMove(&window, from - QPoint(0, step * 30), 20);
    _scene->Step();
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, 300), 20);
  // Lets the list come to rest, so the wheel's effect is measured from a still position.
  _scene->Play(1000);
  const qreal dragged = list->property("contentY").toReal();
  // Well under the 300 dragged, since a Qt list takes hold only after the pointer has gone some
  // way.
  EXPECT_GT(dragged, 100);

  // Qt counts 120 for one notch of a common wheel, so -240 is two notches towards the user, which
  // moves the list further down.
  QWheelEvent wheel(from, window.mapToGlobal(from), {}, {0, -240}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window, &wheel);
  _scene->Play(1000);
  EXPECT_GT(list->property("contentY").toReal(), dragged);
}

// The same shop with a save file, which Restart requires.
class SavedShop : public Shop {
 protected:
  SavedShop() : Shop({.Saved = true}) {}
};

TEST_F(SavedShop, PurchasesAndATurnOverAreShownAfterARestartAsBeforeIt) {
  // Past the second refresh that a new player's shop asks for at the start, which draws the shop
  // anew under an offer's preview.
  _scene->Play(1000);
  (void)MainShown();
  // One offer for each way to pay. Pay runs after the card was tapped: the advert's dialog is then
  // already open, while the other two go through the preview first. The lambdas reach the scene
  // through the fixture, so they still work after a restart has replaced it.
  const struct {
    const char* Offer;
    std::function<bool()> Pay;
  } purchases[] = {
      {"shop.mainscreen.offers.1", [&] { return TakeOffer(); }},  // by money
      {"shop.mainscreen.offers.0", [&] { return Answer("Watch to the end"); }},
      {"shop.section.hard.0", [&] { return TakeOffer() && Answer("Take it free"); }},
  };
  // Set once only; the purchases of later rounds work on what the save brought back.
  Game().Data.Account.Wallet.at("item.hard").Amount = 100;
  for (const auto& purchase : purchases) {
    const int hard = Amount("item.hard");
    const int soft = Amount("item.soft");
    (void)MainShown();  // an advert to watch
    TapCard(purchase.Offer);
    ASSERT_TRUE(purchase.Pay()) << purchase.Offer;
    // Pay tells only that the buttons were there, so the wallet has to show that something was
    // granted.
    ASSERT_TRUE(Amount("item.hard") != hard || Amount("item.soft") != soft) << purchase.Offer;
    // Kept as texts, since the cards themselves are gone once the scene is restarted.
    const std::vector<std::string> shown = MainShown();
    const QString price = Text(*Card(purchase.Offer), "price");
    const int hardAfter = Amount("item.hard");
    const int softAfter = Amount("item.soft");

    Restart();
    // The new run starts in the main menu, and the fixture's constructor, which opened the shop,
    // does not run again.
    Open(MenuType::Shop);
    EXPECT_EQ(Amount("item.hard"), hardAfter) << purchase.Offer;
    EXPECT_EQ(Amount("item.soft"), softAfter) << purchase.Offer;
    EXPECT_EQ(Shown("item.hard"), hardAfter) << purchase.Offer;
    EXPECT_EQ(Shown("item.soft"), softAfter) << purchase.Offer;
    // Restart puts the clock a minute on, but these texts hold no countdown, so they must match
    // exactly.
    EXPECT_EQ(MainShown(), shown) << purchase.Offer;
    EXPECT_EQ(Text(*Card(purchase.Offer), "price"), price) << purchase.Offer;
  }

  // The first section ends: its offers are new, and so they stay after a restart.
  const std::vector<std::string> before = MainShown();
  _scene->Clock.Advance(4LL * 3600 * 1000);
  _scene->Play(100);
  const std::vector<std::string> turned = MainShown();
  // At least one text differs: the offers sold in the loop read "Sold" before and are on sale
  // again after the turn.
  EXPECT_NE(turned, before);
  EXPECT_EQ(Text(*Card("shop.mainscreen.offers.1"), "price"), "<sprite=0>45");  // for sale again
  Restart();
  Open(MenuType::Shop);
  // The same offers must return from the save; drawing new ones at the start would show here.
  EXPECT_EQ(MainShown(), turned);
}

}  // namespace
}  // namespace quarn
