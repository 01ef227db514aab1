/*
 * Plays a saved game through the deck tab, restarts it from its save file and checks that the
 * account and the screen agree with what was there before. The fixture opens the tab by a tap, and
 * its helpers tap cards, popup buttons and slots as a player would, while the tests read the
 * account's data beside the views. One test upgrades a card, swaps a tower into the deck and
 * carries that deck into a battle; the other opens a chest and follows its cards into the
 * collection. A restart replaces the whole scene, so views and account references taken before it
 * must be fetched again.
 */
#include <map>

#include <gmock/gmock.h>

#include "battle_view/hud/power_up_views.h"
#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_records.h"
#include "screens_fixture.h"

namespace quarn {
namespace {

/// The deck tab of a saved game, whose next battle the bot takes up at once.
class SavedDeck : public ScreensTest {
 protected:
  SavedDeck() : ScreensTest({.Saved = true, .OfflineRoom = true}) { OpenTab("tab.deck"); }

  // A restart ends in the main menu, so a test calls this again before it looks at the deck.
  void OpenTab(const char* tab) {
    Tap(*FindItem(*Floor().Menus.MainMenu.View(), tab));
    _scene->Play(200);
  }
  QQuickItem& Deck() { return *Floor().Decks.Deck.View(); }
  // Null while the popup is hidden, even if its view exists, so a test can assert that a tap
  // opened it.
  TowerDescriptionPopupView* Popup() {
    auto& popup = Floor().Decks.Popup;
    return popup.IsShown() ? popup.View() : nullptr;
  }
  void TapCard(const std::string& towerId) {
    TowerCardView* card = CollectionCard(Deck(), towerId);
    ASSERT_TRUE(card) << towerId;
    ScrollToCard(*_scene, Deck(), *card);
    Tap(*card);
  }
  void TapIn(QQuickItem& root, const char* name) {
    QQuickItem* item = FindItem(root, name);
    ASSERT_TRUE(item && item->isVisible()) << name;
    Tap(*item);
  }
  PrivateOnlineContext& Account() { return Game().Data.Account; }
  /// The deck's slots as the tab shows them.
  std::vector<std::string> ShownSlots() {
    std::vector<std::string> ids;
    for (int i = 0; i < DeckSize; ++i) {
      auto* slot =
          qobject_cast<TowerElementView*>(FindItem(Deck(), QString("deck.card.%1").arg(i)));
      // A slot not found gives an empty id instead of being left out, so index i stays slot i when
      // the list is compared with the deck.
      ids.push_back(slot ? slot->TowerId().toStdString() : "");
    }
    return ids;
  }
};

TEST_F(SavedDeck, AnUpgradeAndAChangedDeckAreShownAfterARestartAndTheNextBattleUsesThatDeck) {
  // A level-up paid for, by the description's button.
  TowerModel& card = Account().Towers.front();
  // A copy of the id: `card` refers into the Towers vector, which is added to and sorted further
  // down, and replaced at the restart.
  const std::string upgraded = card.Entity->Id;
  const TowerSettingsEntity& settings = Game().Data.Settings.TowerSettings;
  // Three more than the level takes, and below seven more than it costs, so that after the upgrade
  // exactly 3 and 7 are left and a wrong deduction shows.
  card.Exp = GetExpForNextLevel(settings, card) + 3;
  const int level = card.Level;
  Account().Wallet.at("item.soft").Amount = GetLevelUpPrice(settings, card)->Prices[0].Amount + 7;
  TapCard(upgraded);
  ASSERT_TRUE(Popup());
  TapIn(*Popup(), "popup.upgrade");
  ASSERT_EQ(Account().FindCard(upgraded)->Level, level + 1);
  Popup()->HidePopup(false);
  _scene->Play(500);

  // A tower newly owned, put into the deck's third slot.
  const std::vector<std::string> before = Account().SelectedTowerSet().TowerIds();
  const std::string outside = "tower.death";
  ASSERT_FALSE(Account().FindCard(outside));
  // The card goes straight into the account, so the list is sorted and the sync called by hand
  // before the deck tab is asked to show it.
  Account().Towers.push_back(CreateTowerCard(settings, *Game().Data.GameData.Towers.Get(outside)));
  SortCards(Account().Towers);
  Game().Commands.Sync.Sync(SyncFlag::TowerCollection);
  _scene->Play(300);
  TapCard(outside);
  TapIn(*Popup(), "popup.use");
  // Slot names count from zero: slot 2 is the third one, the same as deck[2] below.
  TapIn(Deck(), "deck.slot.2");
  std::vector<std::string> deck = before;
  deck[2] = outside;
  ASSERT_EQ(Account().SelectedTowerSet().TowerIds(), deck);
  EXPECT_EQ(ShownSlots(), deck);
  EXPECT_EQ(Shown("item.soft"), 7);

  Restart();
  OpenTab("tab.deck");
  EXPECT_EQ(Account().SelectedTowerSet().TowerIds(), deck);
  EXPECT_EQ(ShownSlots(), deck);
  TowerCardView* shown = CollectionCard(Deck(), upgraded);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->LevelText(), QString("Level %1").arg(level + 1));
  EXPECT_EQ(shown->Exp(), 3);
  EXPECT_EQ(Account().FindCard(upgraded)->Exp, 3);
  EXPECT_EQ(Shown("item.soft"), 7);
  EXPECT_EQ(Amount("item.soft"), 7);

  // The battle tab's duel: the bar of power-ups holds the saved deck, in its order.
  OpenTab("tab.battle");
  TapIn(*Floor().Dialogs.BattlePage.View(), "start.pvp");
  _scene->Play(600);
  ASSERT_TRUE(Answer("Find a rival")) << DialogTitle().toStdString();
  ASSERT_TRUE(_scene->PlayUntil(
      [&] {
        // The own context is null until there is a battle, so it is tested first; the wait also
        // needs the power-up views, which the bar check reads.
        const BattleContext* own = Game().Data.Match.GetOwnContext();
        return own && Floor().Hud.Hud.Root &&
               !FindAll<TowerPowerUpElementView>(*Floor().Hud.Hud.Root).empty();
      },
      20000))
      << "game state " << static_cast<int>(Game().State.GameState.Value()) << ", battle "
      << static_cast<int>(Game().Data.Match.GetContext().Status.Value()) << ", dialog "
      << DialogTitle().toStdString();
  std::vector<std::string> inBattle;
  for (const TowerEntity* tower : Game().Data.Match.GetOwnContext()->SelectedTowerSet.Towers)
    inBattle.push_back(tower->Id);
  EXPECT_EQ(inBattle, deck);
  _scene->Play(300);
  std::vector<std::string> bar;
  for (TowerPowerUpElementView* element : FindAll<TowerPowerUpElementView>(*Floor().Hud.Hud.Root))
    bar.push_back(element->TowerId().toStdString());
  EXPECT_EQ(bar, deck);
}

TEST_F(SavedDeck, AChestSkippedThroughLeavesItsCardsInTheCollectionAsTheSaveHoldsThem) {
  // Keyed by tower id, so the comparison after the restart does not depend on the order of the
  // collection.
  std::map<std::string, int> before;
  for (const TowerModel& card : Account().Towers) before[card.Entity->Id] = card.Exp;
  Game().Net.Invoker.Invoke(GiveLootCommandData{.LootId = "loot.chest.oak"});
  ReceivedLootPopupView& popup = *Floor().Loot.Received.View();
  ReceivedLootPopup& stages = Floor().Loot.Received.Popup();
  // Each button is tapped only once the popup has reached the stage for it: the chest's preview
  // before opening, the waiting stage before showing everything.
  ASSERT_TRUE(_scene->PlayUntil(
      [&] { return stages.GetStage() == ReceivedLootAnimationStage::ChestPreview; }, 4000));
  TapIn(popup, "loot.openChest");
  ASSERT_TRUE(_scene->PlayUntil(
      [&] { return stages.GetStage() == ReceivedLootAnimationStage::Waiting; }, 4000));
  TapIn(popup, "loot.showAll");
  std::map<std::string, int> expected = before;
  for (const QVariant& cell : popup.Grid()) {
    const QVariantMap map = cell.toMap();
    // The amount is a text with one character before the number, so "x12" would read as 12. A
    // tower not yet owned starts from 0, and one shown in two cells gets the sum of both.
    expected[map["id"].toString().toStdString()] += map["amount"].toString().mid(1).toInt();
  }
  TapIn(popup, "loot.take");
  ASSERT_FALSE(popup.isVisible());

  Restart();
  OpenTab("tab.deck");
  std::map<std::string, int> saved;
  std::map<std::string, int> shown;
  for (const TowerModel& card : Account().Towers) {
    saved[card.Entity->Id] = card.Exp;
    TowerCardView* view = CollectionCard(Deck(), card.Entity->Id);
    // A tower without a card in the owned list is entered as -1, so the comparison below names it
    // instead of the test stopping on a null view.
    shown[card.Entity->Id] = view ? view->Exp() : -1;
  }
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace quarn
