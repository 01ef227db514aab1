#include <map>

#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_records.h"
#include "screens_fixture.h"

namespace quarn {
namespace {

using Stage = ReceivedLootAnimationStage;

class ReceivedLoot : public ScreensTest {
 protected:
  ReceivedLootPopup& Popup() { return Floor().Loot.Received.Popup(); }
  ReceivedLootPopupView& View() { return *Floor().Loot.Received.View(); }
  QQuickItem& Named(const char* name) {
    QQuickItem* item = FindItem(View(), name);
    EXPECT_TRUE(item) << name;
    return *item;
  }
  void Grant(const char* lootId) {
    Game().Net.Invoker.Invoke(GiveLootCommandData{.LootId = lootId});
    _scene->Play(40);
  }
  /// A tap on the popup where no button is.
  void TapAside() {
    QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {},
                      View().mapToScene({40, View().height() * 0.55}).toPoint());
    _scene->Play(40);
  }
  bool PlayUntilStage(Stage stage) {
    return _scene->PlayUntil([&] { return Popup().GetStage() == stage; }, 4000);
  }
  std::map<std::string, int> CardExp() {
    std::map<std::string, int> exp;
    for (const TowerEntity& tower : Game().Data.GameData.Towers)
      if (const TowerModel* card = Game().Data.Account.FindCard(tower.Id))
        exp[tower.Id] = card->Exp;
    return exp;
  }
  /// Copies of the player's first card, granted as the grant command leaves them: added to the
  /// card and waiting in the save's queue.
  void Receive(int amount, LootAnimationType animation = LootAnimationType::Single) {
    TowerModel& card = Game().Data.Account.Towers.front();
    card.Exp += amount;
    Game().Data.Account.CallbackContext.ReceivedLoots.push_back(
        {.Towers = {{card.Entity, amount}}, .LootAnimationType = animation});
  }
  /// The reveal's bar once it has filled: its text, whether it reads full, and its upgrade arrow.
  struct Bar {
    QString Text;
    bool Full;
    bool Ready;
    bool operator==(const Bar&) const = default;
  };
  Bar FilledBar() {
    EXPECT_TRUE(PlayUntilStage(Stage::Waiting));
    _scene->Play(1300);
    QQuickItem& fill = Named("loot.exp.fill");
    return {Named("loot.exp.text").property("gameText").toString(),
            fill.width() >= fill.parentItem()->width() - 6 - 0.5,
            Named("loot.exp.ready").isVisible()};
  }
  /// The grid's cells as tower and count.
  std::map<std::string, int> Grid() {
    std::map<std::string, int> cells;
    for (const QVariant& cell : View().Grid()) {
      const QVariantMap map = cell.toMap();
      cells[map["id"].toString().toStdString()] += map["amount"].toString().mid(1).toInt();
    }
    return cells;
  }
};

TEST_F(ReceivedLoot,
       AGrantedChestShakesOpenRevealsEachCardAndEndsInAGridOfWhatTheCollectionGained) {
  const std::map<std::string, int> before = CardExp();
  Grant("loot.chest.oak");
  EXPECT_TRUE(Game().Data.Account.CallbackContext.ReceivedLoots.empty());  // cleared at once
  ASSERT_TRUE(View().isVisible());
  ASSERT_TRUE(PlayUntilStage(Stage::ChestPreview));
  EXPECT_EQ(View().GetPresentation(), ReceivedLootPopupView::Chest);

  Tap(Named("loot.openChest"));  // 400 ms into the shake
  EXPECT_EQ(Popup().GetStage(), Stage::ChestPreview);
  EXPECT_NE(View().GetMotion().ChestShake, 0.0);
  EXPECT_GT(View().GetMotion().ChestGlow, 0.2);
  Tap(Named("loot.openChest"));  // a second tap while it shakes starts nothing anew
  EXPECT_EQ(Popup().GetStage(), Stage::ChestPreview);
  EXPECT_GT(View().GetMotion().ChestGlow, 0.6);

  int reveals = 0;
  while (Popup().GetStage() != Stage::LootPreview && reveals < 10) {
    ASSERT_TRUE(PlayUntilStage(Stage::Waiting)) << "reveal " << reveals;
    ++reveals;
    _scene->Play(1300);  // the bar fills
    TapAside();
    (void)_scene->PlayUntil([&] { return Popup().GetStage() != Stage::Block; }, 2000);
  }
  ASSERT_EQ(Popup().GetStage(), Stage::LootPreview);
  EXPECT_EQ(View().GetPresentation(), ReceivedLootPopupView::Final);

  std::map<std::string, int> gained;
  for (const auto& [id, exp] : CardExp())
    if (const int more = exp - (before.contains(id) ? before.at(id) : 0); more > 0)
      gained[id] = more;
  EXPECT_FALSE(gained.empty());
  EXPECT_EQ(Grid(), gained);
  EXPECT_EQ(reveals, static_cast<int>(View().Grid().size()));

  Tap(Named("loot.take"));
  EXPECT_EQ(Popup().GetStage(), Stage::Idle);
  EXPECT_FALSE(View().isVisible());
}

TEST_F(ReceivedLoot, ShowAllSkipsTheRemainingReveals) {
  Grant("loot.chest.oak");
  ASSERT_TRUE(PlayUntilStage(Stage::ChestPreview));
  Tap(Named("loot.openChest"));
  ASSERT_TRUE(PlayUntilStage(Stage::Waiting));
  ASSERT_GT(Popup().TowersLeft(), 0u);
  Tap(Named("loot.showAll"));
  EXPECT_EQ(Popup().GetStage(), Stage::LootPreview);
  EXPECT_EQ(Popup().TowersLeft(), 0u);
  EXPECT_GT(View().Grid().size(), 1u);  // the grid holds every card, the skipped ones too
}

TEST_F(ReceivedLoot, ClosingMidwayStopsTheRevealAndLaterLootStillShows) {
  Grant("loot.chest.oak");
  ASSERT_TRUE(PlayUntilStage(Stage::ChestPreview));
  Tap(Named("loot.openChest"));
  ASSERT_TRUE(_scene->PlayUntil([&] { return Popup().GetStage() == Stage::Block; }, 2000));
  _scene->Play(900);  // in the middle of the first reveal
  ASSERT_EQ(Popup().GetStage(), Stage::Block);
  Tap(Named("loot.close"));
  EXPECT_FALSE(View().isVisible());
  EXPECT_EQ(Popup().GetStage(), Stage::Idle);
  EXPECT_EQ(Popup().TowersLeft(), 0u);
  _scene->Play(2000);  // nothing of the stopped reveal comes back
  EXPECT_FALSE(View().isVisible());
  EXPECT_EQ(Popup().GetStage(), Stage::Idle);

  Grant("loot.cards.rare.2");
  EXPECT_TRUE(View().isVisible());
  ASSERT_TRUE(PlayUntilStage(Stage::Waiting));  // a Single loot: no chest, straight to the card
  EXPECT_EQ(View().AmountText(), "x2");
  TapAside();
  ASSERT_TRUE(PlayUntilStage(Stage::Idle));
  EXPECT_FALSE(View().isVisible());
}

TEST_F(ReceivedLoot, TwoLootsPlayOneAfterTheOther) {
  Grant("loot.cards.rare.2");
  Grant("loot.cards.epic.1");
  EXPECT_EQ(Floor().Loot.Received.Waiting(), 1u);
  ASSERT_TRUE(PlayUntilStage(Stage::Waiting));
  EXPECT_EQ(View().AmountText(), "x2");
  TapAside();
  ASSERT_TRUE(_scene->PlayUntil([&] { return Floor().Loot.Received.Waiting() == 0; }, 2000));
  ASSERT_TRUE(PlayUntilStage(Stage::Waiting));
  EXPECT_EQ(View().AmountText(), "x1");
}

TEST_F(ReceivedLoot, LootWithoutAnAnimationIsClearedFromTheSaveAndNeverShown) {
  std::vector<LootModel>& received = Game().Data.Account.CallbackContext.ReceivedLoots;
  received.push_back({.LootId = "battle.reward", .LootAnimationType = LootAnimationType::None});
  Game().Commands.Sync.Sync(SyncFlag::Battle);  // not a flag that looks
  EXPECT_EQ(received.size(), 1u);
  Game().Commands.Sync.Sync(SyncFlag::Wallet);
  _scene->Play(40);
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(View().isVisible());
}

TEST_F(ReceivedLoot, ARevealedCardsBarReadsAsItsCollectionCardDoes) {
  TowerModel& card = Game().Data.Account.Towers.front();
  const TowerSettingsEntity& settings = Game().Data.Settings.TowerSettings;
  const int top = settings.ExpMap.at(card.Entity->Quality).rbegin()->first + 1;
  const int need = GetExpForNextLevel(settings, card);
  ASSERT_EQ(need, 2);
  const struct {
    int Level, Exp, Amount;
    Bar Shown;
  } cases[] = {
      {card.Level, 0, 1, {"1/2", false, false}},
      {card.Level, 0, 2, {"2/2", true, true}},
      {card.Level, 24, 2, {"26/2", true, true}},  // copies beyond the need: ready to upgrade
      {top, 5, 3, {"Max.", true, false}},         // no next level: full, as the card shows it
  };
  for (const auto& c : cases) {
    card.Level = c.Level;
    card.Exp = c.Exp;
    Receive(c.Amount);
    Game().Commands.Sync.Sync(SyncFlag::Wallet);
    EXPECT_EQ(FilledBar(), c.Shown) << c.Exp << "+" << c.Amount << " at level " << c.Level;
    TapAside();
    ASSERT_TRUE(PlayUntilStage(Stage::Idle));
  }
}

TEST_F(ReceivedLoot, LootsOfOneSyncFillTheBarFromWhereTheOneBeforeLeftIt) {
  TowerModel& card = Game().Data.Account.Towers.front();
  card.Exp = 0;
  Receive(1);
  Receive(5, LootAnimationType::None);  // never shown, but its copies are on the card too
  Receive(3);
  Game().Commands.Sync.Sync(SyncFlag::Wallet);
  EXPECT_EQ(FilledBar().Text, "1/2");
  TapAside();
  ASSERT_TRUE(_scene->PlayUntil([&] { return Floor().Loot.Received.Waiting() == 0; }, 2000));
  EXPECT_EQ(FilledBar().Text, "9/2");
}

// The popup's stages are hidden as it is made; each stage's buttons still say what they do.
TEST_F(ReceivedLoot, EveryStagesButtonsSayWhatTheyDo) {
  Grant("loot.chest.oak");
  ASSERT_TRUE(View().isVisible());
  for (const char* name : {"loot.ok", "loot.showAll", "loot.take"})
    EXPECT_FALSE(Named(name).property("gameText").toString().isEmpty()) << name;
}

}  // namespace
}  // namespace quarn
