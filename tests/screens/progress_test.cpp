/*
 * Checks the quests, the battle pass and the co-op tickets of the battle tab, both on the screen
 * and in the account. A test usually writes a state straight into the account, calls Sync with the
 * matching flag so that the views take it up, and then taps and reads the result. Later steps lean
 * on earlier ones: a popup has to be open before its rows are tapped, and received loot has to be
 * dismissed before the next tap. SavedProgress adds a save, so that the same state can be compared
 * before and after a restart.
 */
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "commands/profile/profile_records.h"
#include "screens_fixture.h"
#include "ui/text/amount_strings.h"

namespace quarn {
namespace {

using testing::ElementsAre;

// Turns steps into ids in their given order, so a matcher can compare them with readable names.
// The pointers must not be null.
std::vector<std::string> Ids(const std::vector<const BattlePassRewardEntity*>& steps) {
  std::vector<std::string> ids;
  ids.reserve(steps.size());
  for (const BattlePassRewardEntity* step : steps) ids.push_back(step->Id);
  return ids;
}

/// The battle tab with its quests, battle pass and co-op tickets.
class Progress : public ScreensTest {
 protected:
  // Opens the main menu before a test body runs, since Strip searches the battle tab's view. The
  // options are passed on so that a derived fixture can ask for a save.
  explicit Progress(ScreensOptions options = {}) : ScreensTest(std::move(options)) {
    Open(MenuType::Main);
  }

  ShopPresenters& Shop() { return Floor().Shop; }
  PrivateOnlineContext& Account() { return Game().Data.Account; }
  // A write to the account does not redraw anything by itself. The flag says what has changed, and
  // a view that does not follow that flag keeps its old content.
  void Sync(SyncFlag flag) {
    Game().Commands.Sync.Sync(flag);
    _scene->Play(100);
  }
  QQuickItem* Strip(const char* name) { return FindItem(*Shop().BattleTab.View(), name); }

  /// The shown rows' quest ids, top to bottom.
  std::vector<std::string> ShownRows() {
    // The container's children give the order and the account gives the ids: a child is listed
    // when it is the row of a current quest. The row of a quest that has been replaced is left
    // out.
    std::vector<std::string> ids;
    for (QQuickItem* item : Shop().Quests.Container()->childItems())
      for (const QuestModel& quest : Account().Quests)
        if (item->isVisible() && Shop().Quests.Row(quest.Entity->Id) == item)
          ids.push_back(quest.Entity->Id);
    return ids;
  }
};

TEST_F(Progress, TheQuestsShowInOrderOfDifficultyWithTheirProgressAndTheirButton) {
  std::vector<QuestModel>& quests = Account().Quests;
  ASSERT_EQ(quests.size(), 3u);
  // Sets up one quest per button: the first can be taken, the second is finished, and the third
  // stays as it was and offers the reroll.
  quests[0].Status = QuestStatus::Completed;
  quests[0].CurrentAmount = quests[0].Entity->TargetAmount;
  quests[1].Status = QuestStatus::Done;
  Sync(SyncFlag::Quests);

  Tap(*FindItem(*Strip("quests"), "open"));
  ASSERT_TRUE(Shop().Quests.View()->IsOpen());
  // Sorts pointers, so the account's own list keeps its order and the indices used below stay
  // right.
  std::vector<const QuestModel*> sorted;
  sorted.reserve(quests.size());
  for (const QuestModel& quest : quests) sorted.push_back(&quest);
  // Stable, so quests of equal difficulty keep the account's order: difficulties 2, 1, 2 give the
  // second quest, then the first, then the third.
  std::ranges::stable_sort(sorted, {}, [](const QuestModel* q) { return q->Entity->Difficulty; });
  std::vector<std::string> expected;
  expected.reserve(sorted.size());
  for (const QuestModel* quest : sorted) expected.push_back(quest->Entity->Id);
  EXPECT_EQ(ShownRows(), expected);

  QuestItemView* done = Shop().Quests.Row(quests[0].Entity->Id);
  EXPECT_EQ(done->Button(), static_cast<int>(QuestButtonType::Take));
  EXPECT_EQ(done->property("current").toInt(), quests[0].Entity->TargetAmount);
  EXPECT_EQ(done->property("total").toInt(), quests[0].Entity->TargetAmount);
  EXPECT_EQ(Shop().Quests.Row(quests[1].Entity->Id)->Button(),
            static_cast<int>(QuestButtonType::None));
  EXPECT_EQ(Shop().Quests.Row(quests[2].Entity->Id)->Button(),
            static_cast<int>(QuestButtonType::Reroll));
}

TEST_F(Progress, TakingAQuestsRewardGrantsItAndLeavesTheQuestDoneWithoutAButton) {
  QuestModel& quest = Account().Quests[0];
  quest.Status = QuestStatus::Completed;
  quest.CurrentAmount = quest.Entity->TargetAmount;
  // The id and the reward are copied, so the checks after the tap do not depend on what the quest
  // then holds.
  const std::string id = quest.Entity->Id;
  const ItemLootEntity reward = quest.Entity->Reward.Items.at(0);
  // The status above was written by hand, so the clock's count is set by hand to match it.
  Game().Meta.QuestClock.SetCompletedQuestsCount(1);
  Sync(SyncFlag::Quests);
  EXPECT_EQ(Strip("quests")->property("count").toInt(), 1);  // the badge

  Tap(*FindItem(*Strip("quests"), "open"));
  const int before = Amount(reward.ItemId.c_str());
  ButtonView& take = *Shop().Quests.Row(id)->TakeButton();
  // No source is known before the tap, so the one found afterwards comes from this tap.
  EXPECT_FALSE(Floor().Menus.CoinSources.GetCoinSourcePosition(reward.ItemId));
  Tap(take);
  // The minimum is a lower bound: with 100 before and a minimum of 20, any amount from 120 up
  // passes.
  EXPECT_GE(Amount(reward.ItemId.c_str()), before + reward.MinAmount);
  // The reward's coins fly from the row's button that took them.
  const auto source = Floor().Menus.CoinSources.GetCoinSourcePosition(reward.ItemId);
  ASSERT_TRUE(source);
  // The button's rectangle is mapped to the scene first, because the source is a point of the
  // scene.
  EXPECT_TRUE(take.mapRectToScene(take.boundingRect()).contains(*source));
  EXPECT_EQ(Account().Quests[0].Status, QuestStatus::Done);
  EXPECT_EQ(Shop().Quests.Row(id)->Button(), static_cast<int>(QuestButtonType::None));
  // In its place a tick says that it was taken.
  EXPECT_TRUE(Shop().Quests.Row(id)->Taken());
  EXPECT_TRUE(FindItem(*Shop().Quests.Row(id), "taken")->isVisible());
  EXPECT_EQ(FindItem(*Shop().Quests.Row(id), "takenText")->property("text").toString(), "Taken");
  // The tick belongs to the one row; its neighbour has none.
  EXPECT_FALSE(Shop().Quests.Row(Account().Quests[1].Entity->Id)->Taken());
  _scene->Play(1100);  // the quest clock looks once a second
  EXPECT_EQ(Strip("quests")->property("count").toInt(), 0);
}

TEST_F(Progress, ARerollReplacesTheQuestOnceAndThenNoQuestOffersOne) {
  Tap(*FindItem(*Strip("quests"), "open"));
  // Copied, because the reroll puts another quest in this place of the list.
  const std::string id = Account().Quests[2].Entity->Id;
  QuestItemView* row = Shop().Quests.Row(id);
  ASSERT_EQ(row->Button(), static_cast<int>(QuestButtonType::Reroll));
  Tap(*row->RerollButton());
  // The flag belongs to the account, not to a quest, which is why the loop below finds no reroll
  // on the other rows either.
  EXPECT_TRUE(Account().IsQuestRerolled);
  EXPECT_FALSE(row->isVisible());  // its quest left the list; the row stays for its id
  EXPECT_EQ(ShownRows().size(), 3u);
  for (const QuestModel& quest : Account().Quests)
    EXPECT_NE(Shop().Quests.Row(quest.Entity->Id)->Button(),
              static_cast<int>(QuestButtonType::Reroll));
}

TEST_F(Progress, TheQuestsTitleAndTimeFollowTheLanguageAndTheClock) {
  Tap(*FindItem(*Strip("quests"), "open"));
  // The same view is kept through the change of language: its texts have to change in place,
  // without being opened again.
  QuarnPopupBase& popup = *Shop().Quests.View();
  EXPECT_EQ(popup.property("title").toString(), "Quests");
  _scene->Play(1100);
  EXPECT_THAT(popup.property("timeLeft").toString().toStdString(), testing::EndsWith("m"));
  // The language is changed in two places, in the screen's texts and in the game through its
  // command.
  Floor().Texts.ChangeLanguage(SystemLanguage::Russian);
  Game().Net.Invoker.Invoke(
      ChangeLanguageCommonData{.Language = static_cast<int>(SystemLanguage::Russian)});
  _scene->Play(100);
  EXPECT_EQ(popup.property("title").toString(), "Задания");
  _scene->Play(1100);
  EXPECT_THAT(popup.property("timeLeft").toString().toStdString(),
              testing::MatchesRegex("[0-9]+ч [0-9]+м"));
}

TEST_F(Progress, TheBattlePassShowsBothTracksAndClaimsAReachedRewardOnTheTappedTrackOnly) {
  const auto& steps = Game().Data.Settings.BattlePassSettings.BattlePassRewards;
  ASSERT_GE(steps.size(), 3u);
  BattlePassRpcService& pass = Game().Meta.BattlePass;
  // This reaches steps 0 and 1 and leaves step 2 at its very start. The expectations about cells 2
  // and 3 follow from it.
  Game().Data.Profile.MaxReachedExp = pass.GetNeededExp(1);  // exactly the second step's total
  Sync(SyncFlag::Player);
  Tap(*Strip("battlePass"));
  ASSERT_TRUE(Shop().BattlePass.View()->IsOpen());

  std::vector<BattlePassContainerView*> rows = Shop().BattlePass.Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (BattlePassContainerView* row : rows) {
    // There is one cell more than there are steps, because cell k shows the reward of step k - 1.
    // With 10 steps, cell 0 has no reward, cell 1 shows that of step 0, and the added last cell
    // that of step 9.
    EXPECT_EQ(row->Size(), steps.size() + 1);
    BattlePassRewardView* first = row->Get(steps[0].Id);
    BattlePassRewardView* last = row->Get("last_battle_pass_view");
    ASSERT_TRUE(first && last);
    EXPECT_FALSE(first->LootActive());
    EXPECT_TRUE(first->BarActive());
    // After the last step there is nothing left to fill, so its cell has no bar.
    EXPECT_FALSE(last->BarActive());
    EXPECT_TRUE(row->Get(steps[2].Id)->RewardActive());  // the reward of step 1: reached
    EXPECT_FALSE(last->RewardActive());
    EXPECT_DOUBLE_EQ(row->Get(steps[2].Id)->BarValue(), 0);  // step 2 begins
    // The player stands on step 2's bar, and each reward of one thing says how many it gives.
    int amounts = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      BattlePassRewardView* cell = row->Get(steps[k].Id);
      // The mark stands on cell 2 alone: the text must be empty exactly when k is not 2.
      EXPECT_EQ(cell->Standing().isEmpty(), k != 2) << steps[k].Id;
      // Cell 0 has no step before it, and k - 1 would reach outside the list.
      if (k == 0) continue;
      const LootEntity& loot = pass.GetLoot(steps[k - 1], row->IsPremium());
      // Items and towers count together: one item and no tower is single, one item and one tower
      // is not and shows no amount.
      const bool single = loot.Items.size() + loot.Towers.size() == 1;
      EXPECT_EQ(cell->Amount().toStdString(), single ? SingleAmount(loot) : "") << steps[k].Id;
      amounts += single ? 1 : 0;
    }
    // Makes sure that the loop met at least one reward with an amount, or its comparisons would
    // have been of empty texts alone.
    EXPECT_GT(amounts, 0);
    EXPECT_EQ(row->Get(steps[2].Id)->Standing(), QString::number(pass.GetNeededExp(1)));
  }

  // Cell 2 of the premium track holds step 1's premium reward.
  BattlePassContainerView* premium = rows[0]->IsPremium() ? rows[0] : rows[1];
  // The tracks are told apart by IsPremium, so the order in which Rows gives them does not matter.
  BattlePassContainerView* free = premium == rows[0] ? rows[1] : rows[0];
  auto* list = FindItem(*Shop().BattlePass.View(), "list");
  // Scrolls the list down to the cells that are tapped next, and lets the scene lay them out.
  list->setProperty("contentY", 120);
  _scene->Play(50);
  Tap(*premium->Get(steps[2].Id)->RewardButton());
  // ElementsAre wants exactly this one id, so an extra claim fails too. The id is that of step 1,
  // though the cell is named after step 2.
  EXPECT_THAT(Ids(Account().PremiumBattlePassRewards), ElementsAre(steps[1].Id));
  EXPECT_TRUE(Account().FreeBattlePassRewards.empty());
  DismissReceivedLoot();                            // the reward's cards play over the screen
  Tap(*premium->Get(steps[2].Id)->RewardButton());  // taken: nothing more
  EXPECT_EQ(Account().PremiumBattlePassRewards.size(), 1u);
  Tap(*free->Get(steps[2].Id)->RewardButton());
  EXPECT_THAT(Ids(Account().FreeBattlePassRewards), ElementsAre(steps[1].Id));
  DismissReceivedLoot();
  // Cell 3 holds the reward of step 2, whose bar is still at 0.
  Tap(*free->Get(steps[3].Id)->RewardButton());  // not reached
  EXPECT_EQ(Account().FreeBattlePassRewards.size(), 1u);
  EXPECT_EQ(premium->Size(), steps.size() + 1);  // drawn again, no cell added
}

TEST_F(Progress, TheTicketsShowTheCounterOrTheRefillCountdownWithTheAdvertsOffer) {
  auto* tickets =
      qobject_cast<CoopTicketsView*>(FindView<CoopTicketsView>(*Shop().BattleTab.View()));
  ASSERT_TRUE(tickets);
  const std::string ticket = Game().Data.Settings.CoopSettings.CoopCurrencyId;
  // The second case lies above the limit: 7 tickets read 7/3 and are not cut down to 3.
  const struct {
    int Amount;
    const char* Counter;
  } cases[] = {{1, "1/3"}, {7, "7/3"}};
  for (const auto& c : cases) {
    Account().Wallet.at(ticket).Amount = c.Amount;
    Sync(SyncFlag::Wallet);
    EXPECT_TRUE(tickets->CounterShown());
    EXPECT_FALSE(tickets->TimerShown());
    EXPECT_FALSE(tickets->AdsShown());
    EXPECT_EQ(tickets->CounterText(), c.Counter);
  }
  Account().Wallet.at(ticket).Amount = 0;
  // The wallet already holds 0 here. That the counter stays up shows that the panel did not look.
  Sync(SyncFlag::Player | SyncFlag::TowerCollection);  // not the wallet's: no redraw
  EXPECT_TRUE(tickets->CounterShown());

  // From the most straight to none: the refill time is set after the panel has drawn, and the
  // countdown still shows.
  Account().Wallet.at(ticket).Amount = 3;
  Sync(SyncFlag::Wallet);
  Account().Wallet.at(ticket).Amount = 0;
  Sync(SyncFlag::Wallet);
  // The wallet was emptied by hand, but the refill time was not set by the test: it comes from the
  // game's answer to the sync.
  ASSERT_GT(Account().CoopTicketsResetTime, 0);
  EXPECT_TRUE(tickets->TimerShown());
  EXPECT_TRUE(tickets->AdsShown());
  EXPECT_FALSE(tickets->CounterShown());
  // Longer than a second, so that the countdown has had a tick to write its text.
  _scene->Play(1100);
  EXPECT_THAT(tickets->Timer()->Text().toStdString(), testing::MatchesRegex("[0-9]+:[0-9]+"));
  // The countdown and the advert's button, wider than the counter, stand clear of the buttons.
  const auto onScene = [](QQuickItem& item) {
    // Gives the item's own rectangle in scene coordinates, so that items with different parents
    // can be compared.
    return item.mapRectToScene({0, 0, item.width(), item.height()});
  };
  for (const char* name : {"quests", "battlePass"})
    EXPECT_FALSE(onScene(*tickets).intersects(onScene(*Strip(name)))) << name;
  // The panel must also lie wholly within the window, not just clear of its neighbours.
  EXPECT_TRUE(_scene->Window.Window().contentItem()->boundingRect().contains(onScene(*tickets)));
}

TEST_F(Progress, WatchingTheTicketsAdvertToTheEndGrantsTickets) {
  const std::string ticket = Game().Data.Settings.CoopSettings.CoopCurrencyId;
  // Starting from none, the check for more than 0 at the end proves the grant by itself.
  Account().Wallet.at(ticket).Amount = 0;
  Sync(SyncFlag::Wallet);
  // The advert loads while the scene plays, so the button is tapped only once it is ready.
  ASSERT_TRUE(_scene->PlayUntil([&] { return Game().Meta.Ads.IsLoaded().Value(); }, 2000));
  auto* tickets = FindView<CoopTicketsView>(*Shop().BattleTab.View());
  Tap(*tickets->AdsButton());
  EXPECT_EQ(DialogTitle(), "A candle for an advert");
  EXPECT_EQ(Floor().Loot.Preview.View()->ActionText(), "Watch");
  EXPECT_FALSE(Floor().Loot.Preview.View()->Items().isEmpty());  // the candles it gives
  // Two dialogs follow one another: accepting the offer brings up the advert, and the tickets come
  // after that one is answered.
  ASSERT_TRUE(TakeOffer());
  EXPECT_EQ(DialogTitle(), "Stand-in advert");
  ASSERT_TRUE(Answer("Watch to the end"));
  EXPECT_GT(Amount(ticket.c_str()), 0);
  EXPECT_TRUE(tickets->CounterShown());
}

class SavedProgress : public Progress {
 protected:
  // Asks for a save, from which Restart can bring the account back.
  SavedProgress() : Progress({.Saved = true}) {}

  /// Each shown quest row as the player reads it: its quest, progress and button.
  std::vector<std::tuple<std::string, int, int, int>> QuestRows() {
    // Tuples compare member by member, so one comparison of two such lists covers order, progress
    // and buttons.
    std::vector<std::tuple<std::string, int, int, int>> rows;
    for (const std::string& id : ShownRows()) {
      QuestItemView* row = Shop().Quests.Row(id);
      rows.emplace_back(id, row->property("current").toInt(), row->property("total").toInt(),
                        row->Button());
    }
    return rows;
  }
};

TEST_F(SavedProgress, ATakenRewardARerollAndAClaimedStepShowAfterARestartAsTheSaveHoldsThem) {
  QuestModel& done = Account().Quests[0];
  done.Status = QuestStatus::Completed;
  done.CurrentAmount = done.Entity->TargetAmount;
  // The ids and the reward are copied because the quests change below and the restart comes in
  // between.
  const std::string takenId = done.Entity->Id;
  const std::string rerolledId = Account().Quests[2].Entity->Id;
  const ItemLootEntity reward = done.Entity->Reward.Items.at(0);
  Game().Data.Profile.MaxReachedExp = Game().Meta.BattlePass.GetNeededExp(1);
  Sync(SyncFlag::Quests | SyncFlag::Player);

  Tap(*FindItem(*Strip("quests"), "open"));
  const int before = Amount(reward.ItemId.c_str());
  Tap(*Shop().Quests.Row(takenId)->TakeButton());
  Tap(*Shop().Quests.Row(rerolledId)->RerollButton());
  ASSERT_GT(Amount(reward.ItemId.c_str()), before);
  const auto rows = QuestRows();
  ASSERT_EQ(rows.size(), 3u);
  // No button counts as 0, so a sum of 0 means that none of the three rows has one.
  EXPECT_EQ(std::get<3>(rows[0]) + std::get<3>(rows[1]) + std::get<3>(rows[2]), 0)
      << "no button left: one taken, the reroll used";
  Shop().Quests.View()->HidePopup(true);
  // Lets the popup close before the strip behind it is tapped.
  _scene->Play(400);

  const std::string claimedId = Game().Data.Settings.BattlePassSettings.BattlePassRewards[1].Id;
  // The claimed step is 1, but its reward sits in the cell named after step 2, so both ids are
  // needed.
  const std::string cellId = Game().Data.Settings.BattlePassSettings.BattlePassRewards[2].Id;
  Tap(*Strip("battlePass"));
  BattlePassContainerView* free = nullptr;
  for (BattlePassContainerView* row : Shop().BattlePass.Rows())
    if (!row->IsPremium()) free = row;
  ASSERT_TRUE(free);
  FindItem(*Shop().BattlePass.View(), "list")->setProperty("contentY", 120);
  _scene->Play(50);
  Tap(*free->Get(cellId)->RewardButton());
  ASSERT_EQ(Account().FreeBattlePassRewards.size(), 1u);
  EXPECT_TRUE(free->Get(cellId)->Taken());
  DismissReceivedLoot();
  // Taken after the quest's reward and the battle pass reward have both been granted, so it is the
  // balance the save has to bring back.
  const int money = Amount(reward.ItemId.c_str());

  // From here on the views are looked up again; the free track found earlier belongs to the time
  // before the restart.
  Restart();
  EXPECT_EQ(Amount(reward.ItemId.c_str()), money);
  // The amount on the screen is compared for these two currencies alone; for another reward the
  // account's amount has to do.
  if (reward.ItemId == "item.soft" || reward.ItemId == "item.hard") {
    EXPECT_EQ(Shown(reward.ItemId.c_str()), money);
  }
  EXPECT_TRUE(Account().IsQuestRerolled);
  EXPECT_EQ(Strip("quests")->property("count").toInt(), 0);  // nothing to take
  Tap(*FindItem(*Strip("quests"), "open"));
  ASSERT_TRUE(Shop().Quests.View()->IsOpen());
  // The rows from before the restart are the expected value, so the replaced quest has to come
  // back as the same quest.
  EXPECT_EQ(QuestRows(), rows);
  Shop().Quests.View()->HidePopup(true);
  _scene->Play(400);

  // The claimed step stays claimed: a second tap gives nothing.
  Tap(*Strip("battlePass"));
  for (BattlePassContainerView* row : Shop().BattlePass.Rows())
    if (!row->IsPremium()) free = row;
  FindItem(*Shop().BattlePass.View(), "list")->setProperty("contentY", 120);
  _scene->Play(50);
  EXPECT_THAT(Ids(Account().FreeBattlePassRewards), ElementsAre(claimedId));
  for (BattlePassContainerView* row : Shop().BattlePass.Rows())
    EXPECT_EQ(row->Get(cellId)->Taken(), !row->IsPremium());  // ticked on its own track only
  Tap(*free->Get(cellId)->RewardButton());
  EXPECT_EQ(Account().FreeBattlePassRewards.size(), 1u);
  // The balance is compared as well as the list of claims, so a reward paid a second time without
  // a new entry would also fail.
  EXPECT_EQ(Amount(reward.ItemId.c_str()), money);
}

}  // namespace
}  // namespace quarn
