/*
 * Checks that the main menu's header follows the wallet and the nickname. Money is given and spent
 * through the same command, with a positive or a negative amount, and the tests then compare the
 * wallet, which changes at once, with the counter, which catches up as time is played. An income
 * also sends icons across the flying layer with a sound, while a spend does neither.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/menu_scene.h"
#include "ui/wallet/header_views.h"

namespace quarn {
namespace {

/// The main menu open on a player with some money, its counters settled.
struct Header : testing::Test {
  Header() {
    EXPECT_TRUE(Scene.PlayUntil([&] { return Scene.Floor->Menus.MainMenu.View(); }, 2000));
    Scene.Play(1000);
  }

  // Throws instead of asserting because it must return a reference. A missing item and one of
  // another type end alike, since qobject_cast gives null for both, and the exception carries the
  // name that was looked for.
  MoneyView& Counter(const char* name) {
    auto* view = qobject_cast<MoneyView*>(FindItem(*Scene.Floor->Menus.MainMenu.View(), name));
    if (!view) throw std::runtime_error(name);
    return *view;
  }
  int Wallet(const char* itemId) {
    return Scene.Game->Data.Wallets.GetAmount(itemId, Scene.Game->Data.Profile.PlayerGuid);
  }
  void Give(const char* itemId, int amount) {
    GiveInGameItemCommandData give;
    give.ItemId = itemId;
    give.Amount = amount;
    Scene.Game->Net.Invoker.Invoke(give);
  }
  // Counts only visible children, since hidden icons may stay in the layer between flights; each
  // true adds one.
  int FlyingIcons() {
    int shown = 0;
    for (QQuickItem* icon : Scene.Floor->Menus.FlyingLayer.childItems()) shown += icon->isVisible();
    return shown;
  }

  LogCapture Log;
  // Stands before Scene because the setup hands the game its address: members are built in order
  // and destroyed in reverse, so the log is there for as long as the game plays sounds.
  SoundLog Sound;
  ManualScene Scene{
      PastTheTutorials({.EditSetup = [this](ClientSetup& setup) { setup.Sound = &Sound; }})};
};

TEST_F(Header, CountersShowTheWalletAndANicknameIsPlainText) {
  EXPECT_EQ(Counter("counter.soft").ShownAmount(), Wallet("item.soft"));
  EXPECT_EQ(Counter("counter.hard").ShownAmount(), Wallet("item.hard"));

  // The tags are part of the name. Were the label to read it as rich text, they would vanish and
  // the name turn bold.
  ChangePlayerNicknameCommandData rename;
  rename.Nickname = "<b>Moss</b>";
  Scene.Game->Net.Invoker.Invoke(rename);
  Scene.Step();
  QQuickItem* label = FindItem(*Scene.Floor->Menus.MainMenu.View(), "nickname");
  ASSERT_TRUE(label);
  auto* text = FindItem(*label, "nickname");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), "<b>Moss</b>");
  EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
}

TEST_F(Header, AnIncomeFliesInWithItsSoundAndASpendIsCountedDown) {
  MoneyView& soft = Counter("counter.soft");
  const int before = Wallet("item.soft");
  Sound.Played.clear();
  Give("item.soft", 40);
  EXPECT_EQ(FlyingIcons(), FlyingIconsPresenter::MaxAllowedIcons);  // no more for a larger sum
  EXPECT_EQ(Scene.Floor->Menus.FlyingIcons.Capacity(), 2 * FlyingIconsPresenter::PoolCapacity);
  EXPECT_EQ(soft.Amount(), before);  // not before the first icon lands
  EXPECT_THAT(Sound.Played, testing::Contains("GiveSoftMoney"));
  Scene.Play(2500);
  EXPECT_EQ(soft.ShownAmount(), before + 40);
  EXPECT_EQ(FlyingIcons(), 0);

  Sound.Played.clear();
  // The spend starts from before + 40, so the counter ends at before + 15.
  Give("item.soft", -25);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_THAT(Sound.Played, testing::IsEmpty());
  Scene.Play(600);
  EXPECT_EQ(soft.ShownAmount(), before + 15);
}

// The coins set off for an income of 100, but by the time they land 110 has been spent. A counter
// that showed the sum known at take-off would end at before + 100; it has to end at before - 10.
// The assertion on the starting balance keeps that from falling below zero.
TEST_F(Header, ACoinLandingAfterASpendShowsWhatTheWalletHoldsThen) {
  MoneyView& soft = Counter("counter.soft");
  const int before = Wallet("item.soft");
  ASSERT_GE(before, 10);
  Give("item.soft", 100);
  Scene.Step();
  Give("item.soft", -110);  // spent, and more, while the coins fly
  Scene.Play(2500);
  EXPECT_EQ(Wallet("item.soft"), before - 10);
  EXPECT_EQ(soft.ShownAmount(), before - 10);
}

// With no coin source pressed, an income rises from the middle of the page.
TEST_F(Header, AnIncomeFromNoSourceFliesFromTheMiddleOfThePage) {
  Give("item.soft", 5);
  Scene.Step();
  QQuickItem* page = FindItem(*Scene.Floor->Menus.MainMenu.View(), "page.battle");
  ASSERT_TRUE(page);
  // Both centres are mapped to the scene, as the page and the icons have different parents and
  // their own coordinates can't be compared.
  const QPointF middle = page->mapToScene({page->width() / 2, page->height() / 2});
  // Without this count the test would pass even if no icon were visible and the loop compared
  // nothing.
  int checked = 0;
  for (QQuickItem* icon : Scene.Floor->Menus.FlyingLayer.childItems()) {
    if (!icon->isVisible()) continue;
    const QPointF at = icon->mapToScene({icon->width() / 2, icon->height() / 2});
    EXPECT_LT(std::abs(at.x() - middle.x()), 40) << at.x() << " " << middle.x();
    EXPECT_LT(std::abs(at.y() - middle.y()), 80) << at.y() << " " << middle.y();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace quarn
