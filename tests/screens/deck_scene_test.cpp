/*
 * Plays the deck tab through mouse events sent to the window and compares what the views show with
 * what the account holds. The fixture starts a scene past the tutorials and brings it to the deck
 * tab before a test body runs. Its helpers find an item by name, click its centre and let the
 * scene play on, so a test can read the outcome straight after. Several tests first write to the
 * account to set up their case. The last test works without the fixture: it builds one scene per
 * language and goes through the towers of the game data.
 */
#include <algorithm>
#include <set>

#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>

#include "app/window/manual_scene.h"
#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_rpc_system.h"
#include "screens_fixture.h"
#include "support/menu_scene.h"

namespace quarn {
namespace {

/// The game on its deck tab, clicked at window pixels.
class DeckScene : public testing::Test {
 protected:
  // Uses EXPECT because the ASSERT macros return from the function, which a constructor does not
  // allow. A failure here is recorded and the construction goes on.
  DeckScene() {
    _scene.Window.Window().show();
    EXPECT_TRUE(_scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View(); }, 3000));
    Click(*_scene.Floor->Menus.MainMenu.View(), "tab.deck");
    EXPECT_TRUE(Deck());
  }

  // Static, since the initializer of _scene calls it while the fixture is still being built.
  static ManualSceneOptions Options() {
    return PastTheTutorials({.EditSetup = [](ClientSetup& setup) {
      setup.Dev.OfflineMode = true;  // a battle against the bot starts at once
    }});
  }

  // Asked for anew at each use. The constructor checks it once, and a test that leaves the tab
  // checks it again after coming back.
  DeckView* Deck() { return _scene.Floor->Decks.Deck.View(); }
  /// The description dialog while it is open.
  TowerDescriptionPopupView* Popup() {
    // A dialog that is closing already counts as not shown, so this gives null while its view may
    // still be on the screen.
    auto& popup = _scene.Floor->Decks.Popup;
    return popup.IsShown() ? popup.View() : nullptr;
  }
  PrivateOnlineContext& Account() { return _scene.Game->Data.Account; }

  // The ASSERT leaves this helper alone, not the test: with a missing item the failure is recorded
  // and the test runs on without the click.
  void Click(QQuickItem& root, const QString& name) {
    QQuickItem* item = FindItem(root, name);
    ASSERT_TRUE(item) << name.toStdString();
    ClickAt(*item);
  }
  void ClickAt(QQuickItem& item) {
    // The centre is taken in the item's own coordinates and then mapped, so scrolling and scaling
    // of its parents count. An item of 80 by 40 is hit at its local (40, 20).
    const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
    QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, center.toPoint());
    // Each click costs 300 ms of scene time. A state that passes sooner has to be caught with bare
    // QTest events, as the tests of holding and closing do.
    _scene.Play(300);
  }
  /// The collection's card of a tower.
  TowerCardView* Card(const std::string& towerId, const char* list = "collection.opened") {
    return CollectionCard(*Deck(), towerId, list);
  }
  /// Scrolls the collection until the card shows, then presses it.
  void ClickCard(TowerCardView& card) {
    // The click goes to a place in the window, not to the item, so a card scrolled out of sight
    // would not receive it.
    ScrollToCard(_scene, *Deck(), card);
    ClickAt(card);
  }
  // Returned by value: a deck remembered before a click stays as it was when the account changes.
  std::vector<std::string> SelectedDeck() { return Account().SelectedTowerSet().TowerIds(); }
  // Finds the tower drawn in a slot, counted from 0. The place to click has another name,
  // deck.slot.N.
  TowerElementView* Slot(int index) {
    return qobject_cast<TowerElementView*>(FindItem(*Deck(), QString("deck.card.%1").arg(index)));
  }
  // A slot that is missing or of another type reads as not flipping.
  bool Flipping(int index) {
    auto* tile = qobject_cast<TowerSetElementView*>(Slot(index));
    return tile && tile->IsFlipping();
  }

  // Built before the constructor's body, which already plays it.
  ManualScene _scene{Options()};
};

TEST_F(DeckScene, ShowsOwnedCardsThenUnownedOnesByQuality) {
  QQuickItem* opened = FindItem(*Deck(), "collection.opened");
  QQuickItem* closed = FindItem(*Deck(), "collection.closed");
  ASSERT_TRUE(opened && closed);
  // Made over several frames, the cards still stand in the collection's order.
  ASSERT_EQ(opened->childItems().size(), static_cast<qsizetype>(Account().Towers.size()));
  // The cards are compared by position with the account's towers, so the right cards in a wrong
  // order fail too.
  for (std::size_t i = 0; i < Account().Towers.size(); ++i) {
    auto* card = qobject_cast<TowerCardView*>(opened->childItems()[static_cast<qsizetype>(i)]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->TowerId().toStdString(), Account().Towers[i].Entity->Id) << i;
  }
  // Owned and unowned cards together come to the number of towers in the game data.
  EXPECT_EQ(opened->childItems().size() + closed->childItems().size(),
            static_cast<qsizetype>(_scene.GameData.Towers.size()));
  // Several frames' worth of unowned cards, by quality and then by id.
  std::pair<TowerQuality, std::string> previous{TowerQuality::Common, ""};
  for (QQuickItem* child : closed->childItems()) {
    auto* card = qobject_cast<TowerCardView*>(child);
    ASSERT_TRUE(card);
    const TowerEntity* tower = _scene.GameData.Towers.Get(card->TowerId().toStdString());
    const std::pair<TowerQuality, std::string> here{tower->Quality, tower->Id};
    // Pairs compare by quality first and by id only when the qualities are equal. The comparison
    // is strict, so a tower shown twice in a row fails as well.
    EXPECT_LT(previous, here);
    previous = here;
  }
  const TowerModel& first = Account().Towers.front();
  EXPECT_EQ(Card(first.Entity->Id)->LevelText(), QString("Level %1").arg(first.Level));
}

TEST_F(DeckScene, TheDescriptionOpensWithItsButtonsNamedAndWideEnoughToRead) {
  ClickCard(*Card(Account().Towers.back().Entity->Id));
  ASSERT_TRUE(Popup());
  (void)_scene.Grab();
  // The first element spells out std::pair and so fixes the list's type; the bare braces after it
  // could not be deduced on their own.
  for (const auto& [name, text] : {std::pair{"popup.use", "Use"},
                                   {"popup.hold.upgrade", "Hold: next level"},
                                   {"popup.hold.powerup", "Hold: in battle"}}) {
    QQuickItem* button = FindItem(*Popup(), name);
    ASSERT_TRUE(button && button->isVisible()) << name;
    QQuickItem* label = nullptr;
    // The label is recognised by its filled textKey, not by a name. If several items had one, the
    // last visited would count.
    WalkItems(*button, [&](QQuickItem& item) {
      if (!item.property("textKey").toString().isEmpty()) label = &item;
    });
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->property("text").toString(), text) << name;
    // implicitWidth is what the text needs unsqueezed, with half a pixel allowed for rounding: a
    // text that needs 80 passes at 79.5 and fails at 79.
    EXPECT_GE(label->width(), label->implicitWidth() - 0.5) << name << ": squeezed";
    EXPECT_GT(button->width(), label->width()) << name;
  }
}

TEST_F(DeckScene, PickingACardAndASlotChangesTheDeckThatTheNextBattleUses) {
  // The first slot's tower, put into the third: the two swap.
  const auto before = SelectedDeck();
  // Refers into the copy above, not into the deck, so it still names the picked tower after the
  // swap.
  const std::string& id = before[0];

  ClickCard(*Card(id));
  ASSERT_TRUE(Popup());
  Click(*Popup(), "popup.use");
  EXPECT_FALSE(Popup());
  EXPECT_TRUE(Deck()->Selecting());
  // What to do next, and the way back, both in words
  EXPECT_EQ(FindItem(*Deck(), "select.hint")->property("text").toString(),
            "Tap a slot of the deck to set this stone there");
  EXPECT_EQ(FindItem(*Deck(), "select.close")->property("gameText").toString(), "Cancel");
  // The slots have to be at rest here, or a turn left from the first showing would pass for the
  // turn of the swap below.
  ASSERT_FALSE(Flipping(0) || Flipping(1) || Flipping(2)) << "the first turn is long over";
  Click(*Deck(), "deck.slot.2");
  EXPECT_FALSE(Deck()->Selecting());
  // A deck of A B C D E becomes C B A D E: the picked A goes to slot 2 and the C that stood there
  // to slot 0.
  EXPECT_EQ(SelectedDeck()[2], id);
  EXPECT_EQ(SelectedDeck()[0], before[2]);
  // Both slots of the swap turn over, the others stand.
  EXPECT_TRUE(Flipping(2));
  // The click has already played 300 ms, so a turn lasts longer than that. The 300 ms played below
  // bring it to its end.
  EXPECT_TRUE(Flipping(0));
  EXPECT_FALSE(Flipping(1));
  _scene.Play(300);
  EXPECT_FALSE(Flipping(2));
  EXPECT_EQ(Slot(2)->TowerId().toStdString(), id);
  EXPECT_EQ(Slot(2)->Icon().toStdString(), Account().FindCard(id)->Entity->IconAddress);
  EXPECT_EQ(Slot(0)->TowerId().toStdString(), before[2]);

  // The battle takes the deck as the save holds it.
  _scene.Game->Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
  // The own context appears some time after the connection starts, so the scene plays until it
  // exists, for 5000 ms at the longest.
  ASSERT_TRUE(_scene.PlayUntil([&] { return _scene.Game->Data.Match.GetOwnContext(); }, 5000));
  const auto& towers = _scene.Game->Data.Match.GetOwnContext()->SelectedTowerSet.Towers;
  // Checked before the index below is used.
  ASSERT_EQ(towers.size(), 5u);
  EXPECT_EQ(towers[2]->Id, id);
}

TEST_F(DeckScene, ATabShowsItsDeckAndTakesThePlacedTower) {
  ASSERT_GE(Account().TowerSets.size(), 2u);
  // Makes the second deck differ from the first before its tab is opened. From two equal decks A B
  // C D E this gives E D C B A, which differs in slots 0, 1, 3 and 4.
  std::ranges::reverse(Account().TowerSets[1].Towers);
  const auto second = Account().TowerSets[1].TowerIds();
  Click(*Deck(), "deck.tab.1");
  EXPECT_EQ(Account().SelectedTowerSetIndex, 1);
  EXPECT_EQ(Deck()->SelectedDeck(), 1);
  for (int i = 0; i < DeckSize; ++i) {
    EXPECT_EQ(Slot(i)->TowerId().toStdString(), second[i]) << i;
    // Only the slots that show another tower turn over: the middle one keeps its own.
    EXPECT_EQ(Flipping(i), Account().TowerSets[0].TowerIds()[i] != second[i]) << i;
  }
  // A tower placed now goes into this deck, and the first keeps its own.
  const auto first = Account().TowerSets[0].TowerIds();
  // Takes the tower in slot 0 of the second deck, to be set into slot 4 of the same deck.
  ClickCard(*Card(second[0]));
  Click(*Popup(), "popup.use");
  Click(*Deck(), "deck.slot.4");
  EXPECT_EQ(Account().TowerSets[1].TowerIds()[4], second[0]);
  EXPECT_EQ(Account().TowerSets[0].TowerIds(), first);
}

TEST_F(DeckScene, LeavingTheTabDropsThePickSoASlotTapOpensItsTower) {
  const std::string id = Account().Towers.back().Entity->Id;
  ClickCard(*Card(id));
  Click(*Popup(), "popup.use");
  ASSERT_TRUE(Deck()->Selecting());
  // Remembered while the pick is still pending, so a tower set by the later slot tap would show as
  // a difference.
  const auto before = SelectedDeck();

  Click(*_scene.Floor->Menus.MainMenu.View(), "tab.battle");
  Click(*_scene.Floor->Menus.MainMenu.View(), "tab.deck");
  ASSERT_TRUE(Deck());
  EXPECT_FALSE(Deck()->Selecting());
  Click(*Deck(), "deck.slot.0");
  EXPECT_EQ(SelectedDeck(), before);
  ASSERT_TRUE(Popup()) << "the slot's tower is described instead";
  EXPECT_TRUE(Popup()->Detailed());

  // A slot that asks for the short form describes the tower without its rows and actions.
  _scene.Floor->Decks.Popup.Hide();
  // Gives the closing dialog time to go before the slot is clicked.
  _scene.Play(500);
  FindItem(*Deck(), "deck.slot.1")->setProperty("detailedDescription", false);
  Click(*Deck(), "deck.slot.1");
  ASSERT_TRUE(Popup());
  EXPECT_FALSE(Popup()->Detailed());
  EXPECT_FALSE(Popup()->CanSelect());
}

TEST_F(DeckScene, ThePickedCardOpensTheTowerPickedNow) {
  const std::string first = Account().Towers[0].Entity->Id;
  const std::string second = Account().Towers[1].Entity->Id;
  for (const std::string& id : {first, second}) {
    // The first round finds nothing picked. The second cancels the first pick and then picks
    // another card, which leaves the case under test: a card shown before and now replaced.
    if (Deck()->Selecting()) Click(*Deck(), "select.close");
    ClickCard(*Card(id));
    Click(*Popup(), "popup.use");
  }
  Click(*Deck(), "select.card");
  ASSERT_TRUE(Popup());
  EXPECT_EQ(Popup()->property("name").toString().toStdString(),
            _scene.Floor->Texts.Get(second + ".name"));
}

TEST_F(DeckScene, UpgradingACardPaysAndRaisesItsLevelInTheSave) {
  TowerModel& card = Account().Towers.front();
  const std::string id = card.Entity->Id;
  const TowerSettingsEntity& settings = _scene.GameData.Settings.TowerSettings;
  // Exactly the experience that the next level needs, with nothing over for a second one.
  card.Exp = GetExpForNextLevel(settings, card);
  const int level = card.Level;
  // Read before the upgrade, because the price is worked out from the card as it stands.
  const int price = GetLevelUpPrice(settings, card)->Prices.front().Amount;
  auto& soft = Account().Wallet["item.soft"].Amount;
  // The 7 on top shows that just the price is taken: at a price of 100 the wallet goes from 107 to
  // 7.
  soft = price + 7;

  ClickCard(*Card(id));
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(Popup()->CanBeUpgraded());
  Click(*Popup(), "popup.upgrade");
  EXPECT_EQ(Account().FindCard(id)->Level, level + 1);
  EXPECT_EQ(Account().Wallet["item.soft"].Amount, 7);
  EXPECT_EQ(Card(id)->LevelText(), QString("Level %1").arg(level + 1));
  const auto deck = SelectedDeck();
  // If the tower were not in the deck, find would give the end and slot the deck's size, which the
  // next check refuses.
  const int slot = static_cast<int>(std::ranges::find(deck, id) - deck.begin());
  ASSERT_LT(slot, DeckSize) << "the first card is in the deck";
  EXPECT_TRUE(Flipping(slot)) << "its slot turns over";
  EXPECT_EQ(Slot(slot)->Level(), QString("Level %1").arg(level + 1));
  ASSERT_TRUE(Popup()) << "the dialog stays, at the new level";
  EXPECT_FALSE(Popup()->CanBeUpgraded());
}

TEST_F(DeckScene, ACardAtTheTopShowsAFullBarAndNoPrice) {
  TowerModel& card = Account().Towers.front();
  // The greatest key is the last level that still leads to another, so the top lies one above it:
  // a last key of 9 gives level 10.
  card.Level =
      _scene.GameData.Settings.TowerSettings.ExpMap.at(card.Entity->Quality).rbegin()->first + 1;
  ClickCard(*Card(card.Entity->Id));
  ASSERT_TRUE(Popup());
  EXPECT_FALSE(Popup()->CanBeUpgraded());
  EXPECT_EQ(Popup()->property("upgradeText").toString(), "");
  auto* shown = qobject_cast<TowerCardView*>(FindItem(*Popup(), "popup.card"));
  EXPECT_TRUE(shown->AtTop());
  // At the top the bar is full because both numbers agree, not because of experience the card has
  // gathered.
  EXPECT_EQ(shown->Exp(), shown->MaxExp());
  EXPECT_FALSE(shown->UpgradeArrow());
  EXPECT_FALSE(FindItem(*Popup(), "popup.hold.upgrade")->isVisible()) << "no next level to peek at";
  EXPECT_TRUE(FindItem(*Popup(), "popup.hold.powerup")->isVisible());
}

TEST_F(DeckScene, HoldingAPeekButtonShowsTheIncrementsUntilLetGo) {
  TowerModel& card = Account().Towers.front();
  card.Exp = 0;  // no level-up due: the card-level peek is offered instead of the upgrade
  ClickCard(*Card(card.Entity->Id));
  ASSERT_TRUE(Popup());
  ASSERT_FALSE(Popup()->CanBeUpgraded());
  // Gathers the distinct extraKind values of the rows at the moment of the call. A set of just 0
  // means that no row shows an increment; no rows at all would give an empty set and fail the
  // comparison.
  auto kinds = [&] {
    std::set<int> found;
    for (const QVariant& cell : Popup()->Cells()) found.insert(cell.toMap()["extraKind"].toInt());
    return found;
  };
  EXPECT_EQ(kinds(), std::set<int>{0});
  const QString crit = Popup()->CritText();

  for (const auto& [name, kind] : {std::pair{"popup.hold.upgrade", 1}, {"popup.hold.powerup", 2}}) {
    QQuickItem* hold = FindItem(*Popup(), name);
    ASSERT_TRUE(hold && hold->isVisible()) << name;
    const QPoint at = hold->mapToScene({hold->width() / 2, hold->height() / 2}).toPoint();
    // Press and release are sent apart, since the increments last only while the button is down.
    QTest::mousePress(&_scene.Window.Window(), Qt::LeftButton, {}, at);
    _scene.Play(50);
    // Asks for contains, not equality, as rows without an increment of this kind may stand among
    // the others.
    EXPECT_TRUE(kinds().contains(kind)) << name;
    if (kind == 1) {
      EXPECT_NE(Popup()->CritText(), crit) << "the next level's crit shows";
    }
    QTest::mouseRelease(&_scene.Window.Window(), Qt::LeftButton, {}, at);
    _scene.Play(50);
    // Back at rest, which is also where the next round has to start.
    EXPECT_EQ(kinds(), std::set<int>{0}) << name;
    EXPECT_EQ(Popup()->CritText(), crit);
  }
}

TEST_F(DeckScene, AClosingDialogTakesNoPress) {
  const std::string id = Account().Towers.front().Entity->Id;
  ClickCard(*Card(id));
  // Kept as a pointer because Popup() gives null once the closing begins, while the view is still
  // to be watched.
  TowerDescriptionPopupView* popup = Popup();
  ASSERT_TRUE(popup);
  QQuickItem* use = FindItem(*popup, "popup.use");
  // Measured while the dialog stands at full size; during the shrinking the button would be
  // elsewhere.
  const QPoint at = use->mapToScene({use->width() / 2, use->height() / 2}).toPoint();
  // The panel's corner button, not the backdrop behind it.
  const auto closes = popup->ButtonsNamed("close");
  ASSERT_EQ(closes.size(), 2u);
  // Both buttons bear the same name, so the narrower one is taken as the corner button.
  ButtonView* close = closes[0]->width() < closes[1]->width() ? closes[0] : closes[1];
  const QPoint corner = close->mapToScene({close->width() / 2, close->height() / 2}).toPoint();
  QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, corner);
  // Short on purpose: the dialog must already count as closed but still be on its way out.
  _scene.Play(30);
  EXPECT_FALSE(Popup());
  // Still shrinking away: a press where its use button was picks nothing.
  QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(_scene.Game->State.Local.SelectedTower);
  _scene.Play(500);
  EXPECT_FALSE(popup->isVisible());
}

/// Every text of the dialog that shows, and whether any is cut short.
std::vector<std::string> CutShort(QQuickItem& popup) {
  std::vector<std::string> cut;
  WalkItems(popup, [&](QQuickItem& item) {
    // isVisible also covers hidden parents, and an item without a truncated property reads as
    // false, so plain shapes are passed over.
    if (item.isVisible() && item.property("truncated").toBool())
      cut.push_back(item.property("text").toString().toStdString());
  });
  return cut;
}

TEST(TowerDescriptionDialog, EveryTowerReadsWholeWithOneDecimalSeparatorInBothLanguages) {
  // The patterns want a digit on both sides: in English 1,5 is caught, while the comma in "1, 5"
  // is not.
  const struct {
    SystemLanguage Language;
    QRegularExpression Foreign;  // a number written with the other language's separator
  } languages[] = {{SystemLanguage::English, QRegularExpression("[0-9],[0-9]")},
                   {SystemLanguage::Russian, QRegularExpression("[0-9]\\.[0-9]")}};
  for (const auto& language : languages) {
    // A new scene for each language, so nothing drawn in the first carries over to the second.
    ManualScene scene(PastTheTutorials({.Language = language.Language}));
    scene.Window.Window().show();
    ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 3000));
    scene.Game->State.Menus.Open(MenuType::Deck);
    scene.Play(300);
    auto& popup = scene.Floor->Decks.Popup;
    for (const TowerEntity& tower : scene.GameData.Towers) {
      popup.ShowDescription(tower);
      scene.Play(400);
      ASSERT_TRUE(popup.IsShown()) << tower.Id;
      TowerDescriptionPopupView& view = *popup.View();
      // At rest, and with each peek held: the increments make the rows longest.
      for (const char* hold : {"", "popup.hold.upgrade", "popup.hold.powerup"}) {
        QQuickItem* button = *hold ? FindItem(view, hold) : nullptr;
        // A peek that the dialog does not offer for this tower is skipped, not counted as a
        // failure.
        if (*hold && !(button && button->isVisible())) continue;
        (void)scene.Grab();
        // Declared outside the branch so that the release lands exactly where the press did.
        QPoint at;
        if (button) {
          at = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
          QTest::mousePress(&scene.Window.Window(), Qt::LeftButton, {}, at);
          scene.Play(50);
        }
        (void)scene.Grab();
        EXPECT_THAT(CutShort(view), testing::IsEmpty()) << tower.Id << " " << hold;
        for (const QVariant& cell : view.Cells()) {
          const QVariantMap map = cell.toMap();
          // The space keeps the two texts apart, so the pattern cannot match across the end of one
          // and the start of the other.
          const QString text = map["value"].toString() + " " + map["extra"].toString();
          EXPECT_FALSE(text.contains(language.Foreign)) << tower.Id << ": " << text.toStdString();
        }
        if (button) {
          QTest::mouseRelease(&scene.Window.Window(), Qt::LeftButton, {}, at);
          scene.Play(50);
        }
      }
      popup.Hide();
      // Lets the dialog close before the next tower opens it again.
      scene.Play(400);
    }
  }
}

}  // namespace
}  // namespace quarn
