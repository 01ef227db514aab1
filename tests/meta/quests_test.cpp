/*
 * Drives the quest rules through a whole test client and checks the account they write to: the
 * dealt set, the completion counts by quest id and the queue of loot. Many tests narrow the quest
 * table, so that a random draw has a known outcome. Where the dealt set matters, one frame runs
 * first, because the first step deals it. Battles, reward takes and rerolls then change the set,
 * and a day on the clock replaces it.
 */
#include <gmock/gmock.h>

#include "meta/meta_support.h"
#include "support/battle_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;

constexpr std::int64_t DayMs = 86'400'000;

/// A player whose quest table holds only these, so that draws of three repeat one of them.
TestClientOptions OnlyQuests(const std::vector<std::string>& ids) {
  // The ids are captured by value, since the edit stays in the options and may run after the
  // caller's list is gone. Each must name a quest already in the table: the kept ones are gathered
  // separately because they are read from the table being replaced.
  return {.EditGameData = [ids](GameDataProvider& data) {
    Repository<QuestEntity> kept;
    for (const std::string& id : ids) kept.Add(*data.Quests.Get(id));
    data.Quests = std::move(kept);
  }};
}

std::vector<std::string> QuestIds(const TestClient& client) {
  std::vector<std::string> ids;
  ids.reserve(client.Data.Account.Quests.size());
  for (const QuestModel& quest : client.Data.Account.Quests) ids.push_back(quest.Entity->Id);
  return ids;
}

std::vector<std::string> QuestIdsOf(const std::vector<QuestModel>& quests) {
  std::vector<std::string> ids;
  ids.reserve(quests.size());
  for (const QuestModel& quest : quests) ids.push_back(quest.Entity->Id);
  return ids;
}

TakeQuestRewardCommandData Take(std::string id) {
  TakeQuestRewardCommandData record;
  record.QuestId = std::move(id);
  return record;
}

TEST(Quests, ANewPlayerIsDealtASetInTheFirstSecondAndTheClockCountsDownTheDay) {
  TestClient client;
  std::vector<int> ticks;
  client.Meta.QuestClock.SetTickCallback([&](int left) { ticks.push_back(left); });
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(Count(client.Data.Account.Quests), 3);
  EXPECT_EQ(client.Data.Account.QuestsResetTime, client.Data.Time.GetTimeS());
  client.Advance(1000);
  // The first step reports 0, as no set has been dealt yet; a second after the deal, 86,400 - 1 =
  // 86,399 are left. The callback has to be set before that step for the 0 to be heard.
  EXPECT_THAT(ticks, ElementsAre(0, 86'399));
}

TEST(Quests, AServerClockSetBackKeepsTheDayCountingDown) {
  TestClient client;
  client.Advance(TestClient::FrameMs);
  std::vector<int> ticks;
  client.Meta.QuestClock.SetTickCallback([&](int left) { ticks.push_back(left); });
  client.Advance(1000);
  client.Data.Account.TimeContext.SyncedServerTime -= 60'000;  // a resync a minute back
  client.Advance(1000);
  // One second had passed, so 60 back makes the elapsed time 1 - 60 = -59 s and leaves 86,400 + 59
  // = 86,459, then 86,458 a second later. The time left may thus exceed a day.
  EXPECT_THAT(ticks, ElementsAre(86'399, 86'459, 86'458));  // from the first step back
}

TEST(Quests, ADrawOfTwoQuestsIntoThreeRepeatsOneAndBothCopiesPayOnce) {
  TestClient client(OnlyQuests({"quest.win_pvp.short", "quest.play_coop.short"}));
  client.Advance(TestClient::FrameMs);
  const std::vector<std::string> ids = QuestIds(client);
  ASSERT_EQ(Count(ids), 3);
  // The draw decides which quest repeats. If the first id occurs twice, it is the one; if once, as
  // in A, B, B, the other two slots are equal and the second id will do. Three equal ids would
  // stop at the assertion below.
  const std::string twice = std::ranges::count(ids, ids[0]) == 2 ? ids[0] : ids[1];
  ASSERT_EQ(std::ranges::count(ids, twice), 2);

  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/true);
  EndBattle(client, BattleType::ClassicCoop, /*isWon=*/false);
  // The won PvP battle completes one kind and the lost co-op battle the other, so all three are
  // complete whichever is held twice. The count by id rises once for each copy.
  EXPECT_EQ(client.Meta.QuestRules.GetCompletedQuestsCount(), 3);
  EXPECT_EQ(client.Data.Account.CompletedQuests[twice], 2);

  const int queued = Count(client.Data.Account.CallbackContext.ReceivedLoots);
  client.Invoke(Take(twice));
  client.Invoke(Take(twice));  // the second copy, not refused for the first's being taken
  EXPECT_EQ(Count(client.Data.Account.CallbackContext.ReceivedLoots), queued + 2);
  LogCapture log;
  client.Invoke(Take(twice));
  EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("Quest " + twice + " not completed ")));
  EXPECT_EQ(Count(client.Data.Account.CallbackContext.ReceivedLoots), queued + 2);
  EXPECT_EQ(client.Data.Account.CompletedQuests[twice], 2);  // taking doesn't count again
}

TEST(Quests, BattlesAdvanceOnlyTheQuestsTheyFit) {
  TestClient client(OnlyQuests({"quest.play_pvp.short"}));
  client.Advance(TestClient::FrameMs);
  const std::vector<QuestModel>& quests = client.Data.Account.Quests;
  EndBattle(client, BattleType::ClassicCoop, /*isWon=*/true);
  EXPECT_EQ(quests[0].CurrentAmount, 0);
  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/false);  // a lost PvP battle counts
  EXPECT_EQ(quests[0].CurrentAmount, 1);
  // This quest takes two PvP battles: the first leaves it in progress at 1, and the one against a
  // friend below completes it.
  EXPECT_EQ(quests[0].Status, QuestStatus::InProgress);
  client.Data.Game.Offline.IsBattleWithFriend = true;
  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/true);
  EXPECT_EQ(quests[0].Status, QuestStatus::Completed);
}

TEST(Quests, WinQuestsNeedTheLocalPlayerToWin) {
  TestClient client(OnlyQuests({"quest.win_pvp.short"}));
  client.Advance(TestClient::FrameMs);
  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/false);
  // The win flag alone must not be enough: the update is called with it while the match names a
  // stranger as winner, and the quest has to stay at 0.
  client.Data.Match.GetContext().Winner = client.Core.Guids.New();
  client.Meta.Quests.TryUpdateQuests(QuestCheckFlag::AfterBattle | QuestCheckFlag::AfterBattleWin);
  EXPECT_EQ(client.Data.Account.Quests[0].CurrentAmount, 0);
  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/true);
  EXPECT_EQ(client.Data.Account.Quests[0].Status, QuestStatus::Completed);
}

TEST(Quests, OneRerollADayAndNoneForAQuestNotHeld) {
  TestClient client;
  client.Advance(TestClient::FrameMs);
  const std::vector<std::string> before = QuestIds(client);
  LogCapture log;
  RerollQuestCommandData reroll;
  reroll.QuestId = "quest.nowhere";
  // This refusal must not use up the day's reroll, as the next one has to succeed.
  client.Invoke(reroll);
  reroll.QuestId = before[1];
  client.Invoke(reroll);
  const std::vector<std::string> after = QuestIds(client);
  EXPECT_NE(after[1], before[1]);
  EXPECT_TRUE(client.Data.Account.Quests[1].Rerolled);
  EXPECT_EQ(after[0], before[0]);
  reroll.QuestId = before[0];
  client.Invoke(reroll);
  EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("Quest with id quest.nowhere not found"),
                                      testing::HasSubstr("Cant reroll Quest with id " + before[0] +
                                                         " - already rerolled today")));
  EXPECT_EQ(QuestIds(client), after);
}

TEST(Quests, TheNextDayPaysWhatWasLeftAndDealsAFreshSet) {
  TestClient client(OnlyQuests({"quest.win_pvp.short", "quest.play_pvp.long"}));
  client.Advance(TestClient::FrameMs);
  EndBattle(client, BattleType::ClassicPvp, /*isWon=*/true);
  RerollQuestCommandData reroll;
  reroll.QuestId = client.Data.Account.Quests[0].Entity->Id;
  {
    LogCapture log;
    client.Invoke(reroll);
  }  // no other quest to take its place: logged
  // A reroll that finds no replacement still uses up the day's one, so the turnover below has a
  // flag to clear.
  ASSERT_TRUE(client.Data.Account.IsQuestRerolled);
  const int completed = client.Meta.QuestRules.GetCompletedQuestsCount();
  ASSERT_GT(completed, 0);
  const int queued = Count(client.Data.Account.CallbackContext.ReceivedLoots);

  // Jumps 86,399 s without a frame, then steps through the last second, so that the day ends
  // 86,400 s after the deal with the client running.
  client.Clock.Advance(DayMs - 1000);
  client.Advance(1000);
  EXPECT_EQ(Count(client.Data.Account.CallbackContext.ReceivedLoots), queued + completed);
  EXPECT_EQ(client.Meta.QuestRules.GetCompletedQuestsCount(), 0);
  EXPECT_FALSE(client.Data.Account.IsQuestRerolled);
  EXPECT_EQ(client.Data.Account.QuestsResetTime, client.Data.Time.GetTimeS());
  for (const QuestModel& quest : client.Data.Account.Quests) {
    EXPECT_EQ(quest.Status, QuestStatus::InProgress);
  }
}

TEST(Quests, ARestartKeepsTheSetAndATakenRewardStaysTaken) {
  TestClient first(OnlyQuests({"quest.win_pvp.short"}));
  first.Advance(TestClient::FrameMs);
  EndBattle(first, BattleType::ClassicPvp, /*isWon=*/true);
  for (int i = 0; i < 3; ++i) first.Invoke(Take("quest.win_pvp.short"));  // the three copies
  const int queued = Count(first.Data.Account.CallbackContext.ReceivedLoots);

  const auto second = Restart(first, 60'000, OnlyQuests({"quest.win_pvp.short"}));
  second->Advance(1000);
  EXPECT_EQ(QuestIds(*second), QuestIds(first));
  // With one quest in the table a new deal would give the same ids, so it is the unchanged deal
  // time that shows the set was carried over.
  EXPECT_EQ(second->Data.Account.QuestsResetTime, first.Data.Account.QuestsResetTime);
  LogCapture log;
  second->Invoke(Take("quest.win_pvp.short"));
  EXPECT_EQ(Count(log.Errors), 1);
  EXPECT_EQ(Count(second->Data.Account.CallbackContext.ReceivedLoots), queued);
  EXPECT_EQ(second->Meta.QuestRules.GetCompletedQuestsCount(), 0);
}

TEST(Quests, OnlyQuestsOfTheLevelAndUnderTheirCompletionLimitAreDrawn) {
  TestClientOptions options = OnlyQuests({"quest.win_pvp.short", "quest.play_pvp.long"});
  // The init capture copies the narrowing edit before the assignment overwrites it; reading it
  // through a reference to `options` would make the new edit call itself.
  options.EditGameData = [only = options.EditGameData](GameDataProvider& data) {
    only(data);
    data.Quests.Get("quest.win_pvp.short")->MaxCompletedCount = 2;
  };
  TestClient client(options);
  PrivateOnlineContext& account = client.Data.Account;
  account.CompletedQuests["quest.win_pvp.short"] = 1;
  // The long one wants level 2.
  EXPECT_THAT(QuestIdsOf(client.Meta.QuestRules.RandomizeQuests()),
              testing::Each(std::string("quest.win_pvp.short")));
  // The limit is exclusive: at 1 of 2 the quest could still be drawn, at 2 it can't.
  account.CompletedQuests["quest.win_pvp.short"] = 2;
  EXPECT_THAT(client.Meta.QuestRules.RandomizeQuests(), testing::IsEmpty());
  client.Data.Profile.Level = 2;
  EXPECT_THAT(QuestIdsOf(client.Meta.QuestRules.RandomizeQuests()),
              testing::Each(std::string("quest.play_pvp.long")));
}

TEST(Quests, ATowerQuestAdvancesAfterAnyBattleWithItsTowerInTheDeck) {
  const std::string quest = "quest.play_with_tower";
  TestBattle battle({.Type = BattleType::ClassicCoop, .Client = OnlyQuests({quest})});
  PrivateOnlineContext& account = battle.Data.Account;
  account.Quests = battle.Meta.QuestRules.RandomizeQuests();
  ASSERT_FALSE(account.Quests.empty());
  for (QuestModel& held : account.Quests) held.AdditionalTarget = "tower.fire";
  // The first copy is the odd one out, wanting a tower the deck lacks. The single update, made
  // without the win flag, must move only the others.
  account.Quests[0].AdditionalTarget = "tower.not.in.the.deck";
  battle.Meta.Quests.TryUpdateQuests(QuestCheckFlag::AfterBattle);
  EXPECT_EQ(account.Quests[0].CurrentAmount, 0);
  for (int i = 1; i < Count(account.Quests); ++i) EXPECT_EQ(account.Quests[i].CurrentAmount, 1);
}

}  // namespace
}  // namespace quarn
