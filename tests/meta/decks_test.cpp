/*
 * Exercises deck editing and card upgrades as the menu drives them. A card is placed in two steps:
 * SelectToCache keeps the pick in State.Local.SelectedTower, then SetToCurrentTowerSet writes it
 * to a slot of the selected deck and clears the pick. The menu calls ignore a slot that doesn't
 * exist, while the same request sent as a record is refused with a logged error. The tests share a
 * fixture whose player starts with the deck A to E and also owns F.
 */
#include <gmock/gmock.h>

#include "commands/cards/card_levels.h"
#include "meta/meta_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A new player's deck, in the collection's order: [A, B, C, D, E].
constexpr const char* A = "tower.arrow";
constexpr const char* B = "tower.electricity";
constexpr const char* C = "tower.fire";
constexpr const char* D = "tower.ice";
constexpr const char* E = "tower.wind";
constexpr const char* F = "tower.poison";

class Decks : public testing::Test {
 protected:
  // F has to be in the collection before any test places it, since a tower that isn't owned is
  // refused.
  Decks() {
    const TowerSettingsEntity& settings = Game.GameData.Settings.TowerSettings;
    Game.Data.Account.Towers.push_back(CreateTowerCard(settings, *Game.GameData.Towers.Get(F)));
  }

  std::vector<std::string> Deck() const { return Game.Data.Account.SelectedTowerSet().TowerIds(); }

  // The pick must come first, because the slot call places whatever is cached.
  void Put(const char* towerId, int slot) {
    Game.Meta.DeckTowers.SelectToCache(*Game.GameData.Towers.Get(towerId));
    Game.Meta.DeckTowers.SetToCurrentTowerSet(slot);
  }

  TestClient Game;
};

TEST_F(Decks, APickedCardTakesASlotOrSwapsWithItsOwn) {
  ASSERT_THAT(Deck(), ElementsAre(A, B, C, D, E));
  struct Case {
    const char* Tower;
    int Slot;
    std::vector<std::string> Deck;
  };
  // The cases run in order on one deck, each starting from the result of the one before. F pushes
  // C out of slot 2; then D moves from slot 3 to slot 1 and B takes slot 3.
  const Case cases[] = {
      {F, 2, {A, B, F, D, E}},  // C leaves the deck
      {D, 1, {A, D, F, B, E}},  // swapped
      {D, 1, {A, D, F, B, E}},  // already there
  };
  int syncs = 0;
  const Subscription counting = Game.Commands.Sync.Stream().Subscribe([&](SyncFlag flag) {
    // The flag can carry several bits at once, so it is tested for the collection's bit and not
    // for equality.
    if (SharesBit(flag, SyncFlag::TowerCollection)) ++syncs;
  });
  for (const Case& c : cases) {
    Put(c.Tower, c.Slot);
    EXPECT_THAT(Deck(), ElementsAreArray(c.Deck)) << c.Tower << " into " << c.Slot;
    EXPECT_EQ(Game.State.Local.SelectedTower, nullptr);
  }
  // The third case leaves the deck as it was, yet still asks for a sync.
  EXPECT_EQ(syncs, 3);
}

TEST_F(Decks, ASlotOffTheDeckKeepsThePickAndBadRecordsAreRefused) {
  std::vector<const TowerEntity*> published;
  const Subscription listening = Game.Meta.DeckTowers.Stream().Subscribe(
      [&](const TowerEntity* t) { published.push_back(t); });
  const TowerEntity* f = Game.GameData.Towers.Get(F);
  Game.Meta.DeckTowers.SelectToCache(*f);
  // The deck has slots 0 to 4, so 5 and -1 are the nearest misses on either side. Neither drops
  // the pick nor publishes anything, which is why the stream hears only the pick and the reset.
  Game.Meta.DeckTowers.SetToCurrentTowerSet(5);
  Game.Meta.DeckTowers.SetToCurrentTowerSet(-1);
  EXPECT_EQ(Game.State.Local.SelectedTower, f);
  Game.Meta.DeckTowers.Reset();
  EXPECT_THAT(published, ElementsAre(f, nullptr));

  LogCapture log;
  const auto put = [&](const char* towerId, int position) {
    SetTowerToCurrentSetCommandData record;
    record.TowerId = towerId;
    record.Position = position;
    Game.Invoke(record);
  };
  put(F, 5);
  put(F, -1);
  put("tower.death", 0);  // not owned
  put("tower.nowhere", 0);
  EXPECT_EQ(Count(log.Errors), 4);
  EXPECT_THAT(Deck(), ElementsAre(A, B, C, D, E));
}

TEST_F(Decks, TheDebugToolFillsEverySlotWithOneTower) {
  // This is the one way here to get the same tower into several slots; placing F afterwards must
  // cope with a deck that already holds it everywhere.
  Game.Meta.DeckTowers.SetDebugForcedTower(F);
  EXPECT_THAT(Deck(), ElementsAre(F, F, F, F, F));
  Put(F, 3);
  EXPECT_THAT(Deck(), ElementsAre(F, F, F, F, F));
}

TEST_F(Decks, TheSelectedDeckGoesIntoTheNextJoin) {
  Game.Meta.DeckTabs.Select(2);
  Game.Meta.DeckTabs.Select(9);  // no such deck: nothing
  EXPECT_EQ(Game.Data.Account.SelectedTowerSetIndex, 2);
  // Goes into deck 2, the selected one, where F replaces A. Deck 0 must still start with A at the
  // end, which shows that the decks are edited separately.
  Put(F, 0);
  Game.Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
  Game.Net.Rooms.OnJoinedRoom(/*isHost=*/true, "room");
  const BattleContext* own = Game.Data.Match.GetOwnContext();
  ASSERT_NE(own, nullptr);
  EXPECT_THAT(own->SelectedTowerSet.TowerIds(), ElementsAre(F, B, C, D, E));
  EXPECT_THAT(Game.Data.Account.TowerSets[0].TowerIds(), ElementsAre(A, B, C, D, E));
}

TEST_F(Decks, ACardLevelsUpForThePriceOfTheLevelItLeaves) {
  TowerModel& card = *Game.Data.Account.FindCard(A);
  const int level = card.Level;
  // The needed copies and the price both depend on the card's level, so they are read before the
  // upgrade changes it.
  const int needed = GetExpForNextLevel(Game.GameData.Settings.TowerSettings, card);
  const int price = GetLevelUpPrice(Game.GameData.Settings.TowerSettings, card)->Prices[0].Amount;
  const int soft = Amount(Game, "item.soft");
  Game.Meta.CardUpgrades.Upgrade(A);  // no copies yet: nothing
  EXPECT_EQ(card.Level, level);

  // One copy more than needed: the upgrade takes only what the level costs and leaves 1, rather
  // than resetting the count.
  card.Exp = needed + 1;
  Game.Meta.CardUpgrades.Upgrade(A);
  EXPECT_EQ(card.Level, level + 1);
  EXPECT_EQ(card.Exp, 1);
  EXPECT_EQ(Amount(Game, "item.soft"), soft - price);

  const auto restarted = Restart(Game);
  EXPECT_EQ(restarted->Data.Account.FindCard(A)->Level, level + 1);
}

TEST_F(Decks, ACardAtTheTopOrWithoutTheMoneyStays) {
  const TowerSettingsEntity& settings = Game.GameData.Settings.TowerSettings;
  TowerModel& top = *Game.Data.Account.FindCard(B);
  while (!IsMaxLevel(settings, top)) ++top.Level;
  // Plenty of copies, so that the top level is what stops the upgrade and not a lack of them.
  top.Exp = 10'000;
  const int topLevel = top.Level;
  UpgradeTowerCommandData record;
  record.TowerId = B;
  Game.Invoke(record);  // unrefused, and nothing
  EXPECT_EQ(top.Level, topLevel);

  TowerModel& poor = *Game.Data.Account.FindCard(C);
  poor.Exp = 1000;
  // With copies in plenty and an empty wallet, the price is the only thing in the way.
  Game.Data.Account.Wallet.clear();
  const int level = poor.Level;
  record.TowerId = C;
  Game.Invoke(record);
  EXPECT_EQ(poor.Level, level);

  // Capture starts only here, so the list below holds just the error for the tower that isn't
  // owned.
  LogCapture log;
  record.TowerId = "tower.death";
  Game.Invoke(record);
  EXPECT_THAT(log.Errors,
              ElementsAre(testing::HasSubstr("Unable to find tower model tower.death in context")));
}

}  // namespace
}  // namespace quarn
