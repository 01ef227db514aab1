/*
 * Drives the cards chest dialog through real taps in a running game and checks the texts it shows,
 * the wallet and the purchase commands that result. The fixture fixes the chest's price, sets the
 * rune balance directly and records the count of each chest purchase. A test sets its balance
 * first, then opens the dialog from the progress view, because the choice of chests is checked
 * against what is held at opening. The derived fixtures change just the starting balance or
 * whether loot gets a popup.
 */
#include "commands/economy/shop_records.h"
#include "commands/economy/wallet_records.h"
#include "screens_fixture.h"

namespace quarn {
namespace {

constexpr int RunesAChest = 50;

/// The game with a chest at 50 runes. Unless `shown`, what a chest gives comes with no popup,
/// which would cover the dialog as it closes.
ScreensOptions ChestsAt50(bool shown = true) {
  // `shown` is captured by value because the lambda outlives this call inside the returned
  // options.
  return {.EditGameData = [shown](GameDataProvider& data) {
    data.Settings.ShopSettings.CardsChestPrice.Amount = RunesAChest;
    if (!shown)
      data.Loots.Get(data.Settings.ShopSettings.CardsChestLootId)->LootAnimationType =
          LootAnimationType::None;
  }};
}

class CardsChest : public ScreensTest {
 protected:
  // The gift of one card comes first so that the wallet has an "item.card" entry: `SetRunes` looks
  // it up with `at`, which throws on a missing key.
  explicit CardsChest(bool lootShown = true) : ScreensTest(ChestsAt50(lootShown)) {
    Open(MenuType::Main);
    Game().Net.Invoker.Invoke(GiveInGameItemCommandData{{.ItemId = "item.card", .Amount = 1}});
    _purchases = Game().Commands.Received.Stream.Subscribe([this](const RpcCommandData& record) {
      if (const auto* bought = record.As<PurchaseLootboxCommandData>())
        counts.push_back(bought->Count);
    });
  }

  /// Held from now on, with no sync: as if spent or won where this dialog doesn't see it.
  void SetRunes(int runes) { Game().Data.Account.Wallet.at("item.card").Amount = runes; }
  CardsChestPopup& Popup() { return *Floor().Chest.Popup.View(); }
  QQuickItem& Part(const char* name) {
    QQuickItem* item = FindItem(Popup(), name);
    EXPECT_TRUE(item) << name;
    return *item;
  }
  void OpenDialog() {
    ASSERT_TRUE(Floor().Chest.Progress.View());
    Tap(*Floor().Chest.Progress.View());
    ASSERT_TRUE(Popup().IsOpen());
  }
  QString Cards() { return Popup().CardsText(); }
  QString Chests() { return FindItem(Popup(), "chest.amount")->property("text").toString(); }

  // One entry per purchase, so an empty list means nothing was bought and {3} means a single
  // purchase of three chests.
  std::vector<int> counts;  // of each chest purchase run

 private:
  // Declared after `counts`, so it is destroyed before the vector its callback writes to.
  Subscription _purchases;
};

class With120Runes : public CardsChest {
 protected:
  // Enough for two chests at 50, with 20 left over.
  With120Runes() { SetRunes(120); }
};

TEST_F(With120Runes, TheBattleTabsChestShowsTheRunesTowardsAChestAndOpensTheDialog) {
  Game().Net.Invoker.Invoke(GiveInGameItemCommandData{{.ItemId = "item.card", .Amount = 5}});
  _scene->Play(1500);  // the runes fly in
  auto* progress = FindFirst<CardsChestProgressView>(*Floor().Chest.Progress.View());
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->RequiredAmount(), RunesAChest);
  // 120 set directly plus the 5 just given.
  EXPECT_EQ(progress->ShownAmount(), 125);

  OpenDialog();
  EXPECT_EQ(Cards(), "50/125");
  EXPECT_EQ(Chests(), "x1");
  // What the chests bought give flies from the chest that was tapped.
  QQuickItem& chest = *Floor().Chest.Progress.View();
  const auto source = Floor().Menus.CoinSources.GetCoinSourcePosition("item.soft");
  ASSERT_TRUE(source);
  EXPECT_TRUE(chest.mapRectToScene(chest.boundingRect()).contains(*source));
}

TEST_F(With120Runes, PlusStopsAtWhatTheRunesPayForMinusAtOneAndMaxTakesAllTheyPay) {
  OpenDialog();
  EXPECT_EQ(Cards(), "50/120");
  EXPECT_EQ(Chests(), "x1");
  EXPECT_FALSE(Popup().CanRemove());
  Tap(Part("chest.remove"));  // at one: nothing
  EXPECT_EQ(Chests(), "x1");

  Tap(Part("chest.add"));
  EXPECT_EQ(Cards(), "100/120");
  EXPECT_EQ(Chests(), "x2");
  // The bar measures chests against the limit of ten, not runes: 2 / 10 = 0.2.
  EXPECT_DOUBLE_EQ(Popup().Fill(), 0.2);
  EXPECT_FALSE(Popup().CanAdd());  // a third would need 150: the button is dead
  Tap(Part("chest.add"));
  EXPECT_EQ(Chests(), "x2");

  Tap(Part("chest.remove"));
  EXPECT_EQ(Chests(), "x1");
  Tap(Part("chest.addAll"));
  EXPECT_EQ(Chests(), "x2");
  EXPECT_EQ(Amount("item.card"), 120);  // choosing pays nothing
}

TEST_F(CardsChest, TooFewRunesShowTheShortfallInTheErrorColourAndOpeningSaysWhereRunesComeFrom) {
  SetRunes(30);
  OpenDialog();
  EXPECT_EQ(Cards(), "<color=" + Popup().ErrorColorHex() + ">50</color>/30");
  EXPECT_EQ(Popup().ErrorColorHex(), "#D9573B");  // the theme's ember, as the colour tag reads it
  EXPECT_FALSE(Popup().CanAdd());
  // 30 runes pay for no chest, yet the choice stays at one and never drops to zero.
  Tap(Part("chest.addAll"));
  EXPECT_EQ(Chests(), "x1");

  Tap(*Popup().BuyButton());
  _scene->Play(400);
  EXPECT_FALSE(Popup().isVisible());
  EXPECT_EQ(DialogTitle().toStdString(), Floor().Texts.Get("mainmenu.popup.buycards.title"));
  EXPECT_EQ(Amount("item.card"), 30);
  EXPECT_TRUE(counts.empty());
  EXPECT_TRUE(Answer(QString::fromStdString(Floor().Texts.Get("mainmenu.popup.buycards.ok"))));
  EXPECT_TRUE(DialogTitle().isEmpty());
}

class CardsChestUnshown : public CardsChest {
 protected:
  CardsChestUnshown() : CardsChest(false) {}
};

TEST_F(CardsChestUnshown, ADoubleTapOnOpenPaysOnce) {
  // 400 runes would pay for three chests twice (2 * 150 = 300), so a second purchase would not be
  // stopped by a lack of runes and would show up in `counts`.
  SetRunes(400);
  OpenDialog();
  Tap(Part("chest.add"));
  Tap(Part("chest.add"));
  ASSERT_EQ(Chests(), "x3");
  QQuickItem& open = *Popup().BuyButton();
  // Worked out once, before the first click, so both clicks land on the same spot even if the
  // button moves while the dialog closes.
  const QPoint at = open.mapToScene({open.width() / 2, open.height() / 2}).toPoint();
  QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, at);
  _scene->Step();  // one frame: the dialog has begun to close
  QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, at);
  _scene->Play(600);

  EXPECT_EQ(counts, std::vector<int>{3});
  EXPECT_EQ(Amount("item.card"), 400 - 3 * RunesAChest);
  EXPECT_FALSE(Popup().isVisible());
}

TEST_F(CardsChest, TheChestsBoughtComeUpAsReceivedLoot) {
  SetRunes(100);
  OpenDialog();
  Tap(*Popup().BuyButton());
  EXPECT_EQ(counts, std::vector<int>{1});
  EXPECT_EQ(Amount("item.card"), 100 - RunesAChest);
  EXPECT_FALSE(Popup().isVisible());
  ASSERT_TRUE(Floor().Loot.Received.View());
  EXPECT_TRUE(Floor().Loot.Received.View()->isVisible());
}

TEST_F(CardsChest, TheChosenNumberStaysWhileItIsAffordableAndFallsBackToOne) {
  SetRunes(200);
  OpenDialog();
  Tap(Part("chest.add"));
  Tap(Part("chest.add"));
  ASSERT_EQ(Chests(), "x3");
  Tap(*Popup().ButtonsNamed("close").back());  // the panel's corner
  EXPECT_FALSE(Popup().isVisible());

  OpenDialog();
  // Three chests cost 150, still within 200, so the choice outlives the closing.
  EXPECT_EQ(Chests(), "x3");
  EXPECT_EQ(Cards(), "150/200");
  Tap(*Popup().ButtonsNamed("close").back());  // the panel's corner

  SetRunes(100);  // spent elsewhere
  OpenDialog();
  // 100 runes would pay for two, but a choice that is no longer affordable resets to one and is
  // not lowered to the nearest that fits.
  EXPECT_EQ(Chests(), "x1");
}

TEST_F(CardsChest, AtMostTenChestsOpenAtOnce) {
  // Enough for 200 chests, so the limit of ten is what stops the count, not the runes.
  SetRunes(10000);
  OpenDialog();
  Tap(Part("chest.addAll"));
  EXPECT_EQ(Chests(), "x10");
  EXPECT_DOUBLE_EQ(Popup().Fill(), 1.0);
  EXPECT_FALSE(Popup().CanAdd());
  Tap(Part("chest.add"));
  EXPECT_EQ(Chests(), "x10");
  EXPECT_EQ(Cards(), "500/10000");
}

}  // namespace
}  // namespace quarn
