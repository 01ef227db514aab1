/*
 * Sends records to a client or a prepared battle and checks the match they leave behind: who has a
 * seat, which times are set, and which pauses and results count. A refused record shows as an
 * error line and an unchanged match. Several tests send the same record twice, because the repeat
 * must change nothing.
 */
#include <gmock/gmock.h>

#include "support/battle_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Join, ASecondPlayerTakesTheReserveBotsSeatOnTheFirstOnesMap) {
  TestClient client;
  MatchContextProvider& match = client.Data.Match;
  ConnectToBattleCommandData join = MakeJoin(client.GameData);
  join.ForceOffline = false;
  // An id the game data does not know, for which the default bot steps in.
  join.BotId = "bot.from.another.version";
  client.Invoke(join);
  // The same player joining again gets no further seat: there are still two, the player's own and
  // the reserve bot's. The latter is listed with the disabled ones and does not yet count as an
  // enemy.
  client.Invoke(join);
  ASSERT_THAT(match.GetBattleContexts(/*withDisabled=*/true), SizeIs(2));
  EXPECT_EQ(match.GetEnemyContext(), nullptr);
  EXPECT_EQ(match.GetOwnContext()->Bot.Entity, client.GameData.GetDefaultBot());
  EXPECT_GE(match.GetBattleContexts(true)[1]->PlayerInfo.Level, 1);

  // Asks for another map than the first player's, to show that the map already chosen stands.
  join.MapId = "map.pvp.ford";
  join.IsHost = false;
  client.Invoke(ForPlayer(client.Core.Guids.New(), join));
  ASSERT_THAT(match.GetBattleContexts(true), SizeIs(2));
  EXPECT_FALSE(match.GetEnemyContext()->IsBot);
  EXPECT_EQ(match.GetEnemyContext()->Map->Id, "map.pvp.horseshoe");

  LogCapture log;
  client.Invoke(ForPlayer(client.Core.Guids.New(), join));
  EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("full or has started")));
  EXPECT_THAT(match.GetBattleContexts(true), SizeIs(2));
}

TEST(Join, IsRefusedWithAnythingALaterFrameWouldTripOver) {
  using Join = ConnectToBattleCommandData;
  TestClient client;
  // Each entry spoils one field of an otherwise valid join, made afresh for every pass. The client
  // is shared, which works because a refused join leaves no context behind. NAN is worth its own
  // case, as it compares false with any bound and so slips through a plain range check.
  for (const auto& spoil : std::vector<void (*)(Join&)>{
           [](Join& join) { join.MapId = {}; },
           [](Join& join) { join.BattleType = BattleType{3}; },
           [](Join& join) { join.SelectedTowerSet = {}; },
           [](Join& join) { join.SelectedTowerSet[2] = "tower.unknown"; },
           [](Join& join) { join.EnemyBotSelectedTowerSet.emplace_back("tower.iron"); },
           [](Join& join) { join.TowerLevels["tower.ice"] = -1; },
           [](Join& join) { join.CritPower = NAN; },
       }) {
    Join join = MakeJoin(client.GameData);
    spoil(join);
    LogCapture log;
    client.Invoke(join);
    EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("[Error]")));
    EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);
  }
}

TEST(Match, TheStartCutsTheLeadTimeAndASegmentRoundsIt) {
  TestBattle battle({.Client = {.EditGameData = [](GameDataProvider& data) {
                       data.Settings.BattleSettings.WaveSpawnTimeOffset = 2.9f;
                     }}});
  // The offset of 2.9 seconds tells the two conversions apart: cutting gives 2000 and rounding
  // 3000, whereas 2.2 would give 2000 both ways.
  EXPECT_EQ(battle.Own().StartTime, battle.Own().ConnectTime + 2000);
  EXPECT_EQ(battle.Data.Account.BattlesVsBots, 1);

  battle.Invoke(ChangeWaveLevelCommandData{.Level = 1, .NextBoss = "mob.boss.simple"});
  EXPECT_EQ(battle.Enemy().StartWaveSegmentTime, battle.Now() + 3000);
}

TEST(Match, OneResumeEndsEveryOpenPause) {
  TestBattle battle;
  const int pausedAt = battle.Now();
  // Battle time stands still through both waits of 500. If the second pause needed a resume of its
  // own, the last 100 would not count either.
  for (int pause = 0; pause < 2; ++pause) {
    battle.Invoke(PauseTutorialCommandData{.Time = battle.Data.Time.GetTime()});
    battle.Advance(500);
  }
  battle.Invoke(ResumeBattleCommandData{.Time = battle.Data.Time.GetTime()});
  battle.Advance(100);
  EXPECT_EQ(battle.Now(), pausedAt + 100);
}

TEST(Match, AResultIsBookedOnceAndNothingRevivesTheBattle) {
  TestBattle battle;
  const std::int64_t now = battle.Data.Time.GetTime();
  const FinishBattleCommandData win{.Time = now, .IsWinner = true, .Soft = 5};
  battle.Invoke(win);

  LogCapture log;
  // The first win is booked before the status changes. What follows meets a finished battle, so
  // Wins stays at 1 and the loot at 5 and not 10.
  battle.Match().Status.Set(BattleStatus::Finished);
  battle.Invoke(win);
  battle.Invoke(ResumeBattleCommandData{.Time = now});
  battle.Invoke(StartBattleCommandData{.Time = now});
  battle.Invoke(EnableBotCommandData{});
  EXPECT_TRUE(battle.Match().Is(BattleStatus::Finished));
  EXPECT_EQ(battle.Data.Account.Wins, 1);
  EXPECT_THAT(battle.Data.Account.BattleLoot->Items,
              ElementsAre(testing::Field(&ItemLootModel::Amount, 5)));

  battle.Invoke(LeaveBattlePenaltyCommandData{});
  // One win out of two battles gives 0.5: leaving counts as a battle not won.
  EXPECT_EQ(battle.Data.Profile.WinRate, 0.5f);
  EXPECT_EQ(battle.Data.Account.WinStreak, 0);
}

TEST(Match, TheLoneTutorialStartsTenSecondsAheadAndItsFinishIsSaved) {
  // Notes the tutorial flag at each save, so the list gives both the number of saves and what they
  // held. The client gets its address, so it is declared before the client and destroyed after it.
  struct CountingStore final : IGameSaveStore {
    void SaveGameContext(const GameContext& game) override {
      Shown.push_back(game.Online.Private.HasBattleTutorialBeenShown);
    }
    std::vector<bool> Shown;
  } store;
  TestClient client({.EditSetup = [&](ClientSetup& setup) { setup.Saves = &store; }});
  // Lets the saves owed from the start go through, so that they can be dropped before the tutorial
  // begins.
  client.Advance(100);
  store.Shown.clear();

  client.Invoke(StartTutorialCommandData{});
  ASSERT_EQ(client.Data.Match.GetContextsAmount(), 1);
  EXPECT_EQ(client.Data.Time.GetBattleTime(*client.Data.Match.GetOwnContext()), -10'000);

  client.Invoke(FinishBattleTutorialCommandData{});
  client.Invoke(FinishMenuTutorialCommandData{});
  client.Advance(100);
  EXPECT_EQ(client.Data.Match.GetContextsAmount(), 0);
  // Two finishes within one advance lead to a single save, and it already carries the flag.
  EXPECT_THAT(store.Shown, ElementsAre(true));
}

}  // namespace
}  // namespace quarn
