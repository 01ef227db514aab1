/*
 * Drives battles on a simulated clock to pin down when wave rows send mobs, when the boss takes
 * their place and when the next segment begins, in duels and in co-op. The tests build a
 * TestBattle from edited game data, bring it to a chosen moment, then check the match's phase and
 * segment and the mobs on its boards. Battle times are in milliseconds, while segment durations
 * are in seconds. Several checks sit exactly on a boundary and again one frame past it, so the
 * length and order of the Advance calls matter.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "commands/waves/wave_rules.h"
#include "support/battle_fixture.h"

namespace quarn {
namespace {

/// Lives enough that no leak ends a battle that a test watches.
void ManyLives(GameDataProvider& gameData) {
  gameData.Settings.BattleSettings.PlayerLifeCount = 100'000;
}

// The extra edit runs after the shared ones, so where a test sets the same value, its own wins.
BattleOptions Live(BattleType type = BattleType::ClassicPvp,
                   const std::function<void(GameDataProvider&)>& edit = {}) {
  BattleOptions options{.Type = type, .IsLive = true};
  // Captures `edit` by value: the options outlive this call, and a reference to the default
  // argument would dangle by the time the game data is edited.
  options.Client.EditGameData = [edit](GameDataProvider& gameData) {
    ManyLives(gameData);
    gameData.Settings.GameSettings.DisableBotLogic = true;
    // Calling an empty std::function throws, and the default argument is empty.
    if (edit) edit(gameData);
  };
  return options;
}

// Counts the mobs that are gone too for as long as the board lists them, so two waves of three
// give 6 even if some have died.
int CountMobs(const BattleContext& board, std::string_view mobId) {
  return static_cast<int>(std::ranges::count_if(
      board.SpawnedMobs, [&](const auto& mob) { return mob->Entity->Id == mobId; }));
}

// Reads the battle's own data after its edits, from the segments of its battle type. The data must
// hold a segment at index 0, as the result is dereferenced.
const WaveSegmentEntity& FirstSegment(TestBattle& battle) {
  return *GetWaveSegment(battle.Data.Settings.WavesSettings, battle.Match().BattleType, 0);
}

// Gives the first boss listed, living or gone, and null when the board has none.
std::shared_ptr<MobModel> FindBoss(const BattleContext& board) {
  const auto boss =
      std::ranges::find_if(board.SpawnedMobs, [](const auto& mob) { return mob->Entity->IsBoss; });
  return boss == board.SpawnedMobs.end() ? nullptr : *boss;
}

TEST(Waves, TheFirstSegmentStartsWithTheBattleAndItsRowsSendWavesOnBothBoards) {
  TestBattle battle(Live());
  const MatchContext& match = battle.Match();
  ASSERT_EQ(match.Phase, BattlePhase::MobWaves);
  EXPECT_EQ(match.CurrentWaveSegment, 0);
  ASSERT_NE(match.NextBoss, nullptr);
  EXPECT_TRUE(Contains(FirstSegment(battle).AvailableBosses, match.NextBoss->Id));

  // The medium row starts with the segment, and its waves come every 40 s / 8 = 5000 ms.
  EXPECT_LT(battle.Own().StartWaveSegmentTime, battle.Now());
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(CountMobs(battle.Own(), "mob.medium"), 3);
  EXPECT_EQ(CountMobs(battle.Enemy(), "mob.medium"), 3);

  const int firstWave = battle.Now();
  // Now() still equals firstWave, so this moves the full 5000 ms and stops on the due time itself.
  battle.Advance(firstWave + 5000 - battle.Now());
  EXPECT_EQ(CountMobs(battle.Own(), "mob.medium"), 3) << "the next wave is due strictly after";
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(CountMobs(battle.Own(), "mob.medium"), 6);

  // The small row starts 7 s into the segment.
  const int smallStart = battle.Own().StartWaveSegmentTime + 7000;
  // Stops exactly 7000 ms into the segment, where the row has sent nothing yet; its two mobs come
  // with the following frame.
  battle.Advance(smallStart - battle.Now());
  EXPECT_EQ(CountMobs(battle.Own(), "mob.small"), 0);
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(CountMobs(battle.Own(), "mob.small"), 2);
}

TEST(Waves, TheBossComesAtTheSegmentsEndAndTheNextSegmentOnceItIsGone) {
  TestBattle battle(Live());
  // Duration counts seconds: a segment of 40 would put the boss 40,000 ms after the segment's
  // start.
  const int bossTime = battle.Own().StartWaveSegmentTime + FirstSegment(battle).Duration * 1000;
  battle.Advance(bossTime - TestClient::FrameMs - battle.Now());
  ASSERT_EQ(battle.Match().Phase, BattlePhase::MobWaves);
  // Lands on bossTime itself. The boss is due at that very moment, unlike a wave, which waits
  // until its time has passed.
  battle.Advance(TestClient::FrameMs);
  ASSERT_EQ(battle.Match().Phase, BattlePhase::Boss);

  for (BattleContext* board : {&battle.Own(), &battle.Enemy()}) {
    const auto boss = FindBoss(*board);
    ASSERT_NE(boss, nullptr);
    // Compares the entities by address, so the boss must be the very one the match had picked
    // beforehand.
    EXPECT_EQ(boss->Entity, battle.Match().NextBoss);
    for (const auto& mob : board->SpawnedMobs)
      EXPECT_TRUE(mob->Entity->IsBoss || mob->IsGone()) << "the waves are swept away";
  }
  // Swept mobs remain in the list and are counted too, so an unchanged total means that nothing
  // was added. The 5000 ms that follow are a whole interval of the medium row.
  const int mobs = Count(battle.Own().SpawnedMobs);
  battle.Advance(5000);
  EXPECT_EQ(Count(battle.Own().SpawnedMobs), mobs) << "no waves in the boss phase";

  for (BattleContext* board : {&battle.Own(), &battle.Enemy()}) {
    const auto boss = FindBoss(*board);
    // Damage equal to the remaining health is just enough to kill. Both bosses have to fall before
    // the segment changes.
    battle.Invoke(HitMobCommandData{.MobGuid = boss->Guid, .Damage = boss->Health});
  }
  // The battle isn't advanced after the last hit, so handling that command must itself have ended
  // the boss phase.
  EXPECT_EQ(battle.Match().Phase, BattlePhase::MobWaves);
  EXPECT_EQ(battle.Match().CurrentWaveSegment, 1);
  // The new segment's start lies 3000 ms ahead of the clock, which leaves a pause before its rows
  // begin.
  EXPECT_EQ(battle.Own().StartWaveSegmentTime, battle.Now() + 3000);
}

TEST(Waves, InADuelAHitThatLandsOnceTheBossIsDueCountsForNothing) {
  TestBattle battle(Live());
  const int bossTime = battle.Own().StartWaveSegmentTime + FirstSegment(battle).Duration * 1000;
  EXPECT_EQ(battle.Match().SweepTime, bossTime);
  // Stops a frame early, while the wave phase still runs, so the two mobs placed next aren't swept
  // before they are hit.
  battle.Advance(bossTime - TestClient::FrameMs - battle.Now());
  const auto early = battle.PlaceMob(battle.Own(), "mob.small", 10);
  const auto late = battle.PlaceMob(battle.Own(), "mob.small", 10);

  // However late their records come, the first landed before the boss was due and the second not.
  battle.Invoke(
      HitMobCommandData{.MobGuid = early->Guid, .Damage = 10, .DamageTime = bossTime - 1});
  // Either hit would kill a mob of 10 health, and both arrive with the clock at bossTime -
  // FrameMs. Only the stamps differ: bossTime - 1 counts, while bossTime, equal to SweepTime, is
  // already too late.
  battle.Invoke(HitMobCommandData{.MobGuid = late->Guid, .Damage = 10, .DamageTime = bossTime});
  EXPECT_TRUE(early->IsGone());
  EXPECT_EQ(late->Health, 10);
  EXPECT_EQ(battle.Own().KilledMobs, 1);
}

TEST(Waves, InCoopNoMobIsSweptSinceTheBossWaitsForTheLastOfThem) {
  TestBattle battle(Live(BattleType::ClassicCoop));
  // With the largest int as the limit, no ordinary damage time reaches it, so the duel's cut-off
  // doesn't apply here.
  EXPECT_EQ(battle.Match().SweepTime, IntMax);
}

TEST(Waves, ABossPhaseThatEndsByTheClockAloneStillEnds) {
  TestBattle battle(Live());
  // Sets the phase by hand well before the segment's end, so the bosses placed below are the only
  // ones on the boards.
  battle.Match().Phase = BattlePhase::Boss;
  for (BattleContext* board : {&battle.Own(), &battle.Enemy()}) {
    // A death stamped ahead of the board's clock, as another device's record may be.
    battle.PlaceMob(*board, "mob.boss.simple", 100)->DieTime = battle.Now() + 100;
  }
  // At 60 ms the deaths stamped 100 ms ahead are still to come, so both bosses count as present.
  // At 160 ms they have passed, and the phase ends with no command to trigger it.
  battle.Advance(60);
  EXPECT_EQ(battle.Match().Phase, BattlePhase::Boss);
  battle.Advance(100);
  EXPECT_EQ(battle.Match().Phase, BattlePhase::MobWaves);
  EXPECT_EQ(battle.Match().CurrentWaveSegment, 1);
}

TEST(Waves, PastTheLastSegmentTheLastRepeatsWithAGrowingIndex) {
  TestBattle battle(Live(BattleType::ClassicPvp, [](GameDataProvider& gameData) {
    // Leaves a single segment, so every index from 1 on lies past the end of the list.
    gameData.Settings.WavesSettings.WaveSegments.resize(1);
  }));
  for (int segment = 1; segment <= 2; ++segment) {
    // No boss stands on either board, so a forced boss phase ends within one frame and raises the
    // index, to 1 and then to 2.
    battle.Match().Phase = BattlePhase::Boss;
    battle.Advance(TestClient::FrameMs);
    EXPECT_EQ(battle.Match().CurrentWaveSegment, segment);
    EXPECT_EQ(battle.Match().Phase, BattlePhase::MobWaves);
  }
  EXPECT_TRUE(Contains(FirstSegment(battle).AvailableBosses, battle.Match().NextBoss->Id));
}

TEST(Waves, InCoopALivingMobOnEitherBoardHoldsTheBossAndTheWavesBack) {
  TestBattle battle(Live(BattleType::ClassicCoop, [](GameDataProvider& gameData) {
    for (WaveSegmentEntity& segment : gameData.Settings.WavesSettings.CoopWaveSegments) {
      // Four seconds keep the test short, and rows of zero mobs leave the straggler as the only
      // one that can hold the boss back.
      segment.Duration = 4;
      for (WaveSegmentMobEntity& row : segment.WaveSegmentMobEntities) row.WaveMobCount = 0;
    }
  }));
  // Stands on the partner's board, while the check below looks for a boss on the own board: one
  // living mob holds up both.
  const auto straggler = battle.PlaceMob(battle.Enemy(), "mob.small", 10);
  const int bossTime = battle.Own().StartWaveSegmentTime + 4000;
  battle.Advance(bossTime + 1000 - battle.Now());
  EXPECT_EQ(battle.Match().Phase, BattlePhase::MobWaves);
  EXPECT_EQ(FindBoss(battle.Own()), nullptr);

  // A death stamped with the current time counts at the next frame, which then starts the boss
  // phase on both boards.
  straggler->DieTime = battle.Now();
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(battle.Match().Phase, BattlePhase::Boss);
  EXPECT_NE(FindBoss(battle.Own()), nullptr);
  EXPECT_NE(FindBoss(battle.Enemy()), nullptr);
}

TEST(Waves, OnlyTheHostSendsWhileEveryDeviceKeepsTheTimetable) {
  TestBattle battle(Live());
  battle.Own().IsHost = false;
  battle.Advance(10'000);
  EXPECT_TRUE(battle.Own().SpawnedMobs.empty());
  EXPECT_TRUE(battle.Enemy().SpawnedMobs.empty());

  // Taking over, it sends the waves as they fall due rather than every wave that it missed.
  battle.Own().IsHost = true;
  // Two intervals of 5000 ms went by without a host, so making up for the missed waves would put
  // more than 3 medium mobs on the board at once.
  ASSERT_TRUE(battle.RunUntil([&] { return !battle.Own().SpawnedMobs.empty(); }, 5000));
  EXPECT_EQ(CountMobs(battle.Own(), "mob.medium"), 3);
}

TEST(Waves, ATutorialHasNoWaves) {
  BattleOptions options = Live(BattleType::Tutorial);
  options.Client.Dev.SkipBattleTutorial = true;  // its script sends mobs of its own
  TestBattle battle(options);
  battle.Advance(10'000);
  EXPECT_EQ(battle.Match().Phase, BattlePhase::None);
  // In a duel the first medium wave comes within a frame, so 10,000 ms would be ample for one to
  // show.
  EXPECT_TRUE(battle.Own().SpawnedMobs.empty());
}

}  // namespace
}  // namespace quarn
