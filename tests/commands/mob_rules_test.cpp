/*
 * Checks where mobs are on their path, when they enter, what a boss absorbs and what a kill sends
 * to the other board. The movement tests fill in a mob's record and ask for its cell at a given
 * time. The others send commands into a battle and read the mob lists of both boards, finding
 * bosses and respawned mobs by guids that the test itself handed out.
 */
#include <gmock/gmock.h>

#include "commands/waves/wave_rules.h"
#include "support/battle_fixture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using enum ChangeSpeedType;

/// A small mob that walks two path cells a second, and entered at battle time 0.
struct Walk {
  Walk() {
    Board.Map = FindBy(Client.GameData.Maps, &MapEntity::BattleType, BattleType::ClassicPvp);
    Mob.Entity = Client.GameData.Mobs.Get("mob.small");
  }

  // Nothing is moved step by step: the cell is worked out from the time and the mob's record, so
  // any moment can be asked for directly.
  PathCell At(int battleTime) const {
    return Client.Commands.MobMovement.GetCell(Board, battleTime, Mob);
  }

  // Declared first and so destroyed last, since the map and the mob's entity come from its game
  // data.
  TestClient Client{{.EditGameData = [](GameDataProvider& gameData) {
    gameData.Settings.MobsSpeedSettings.Settings = {{.Type = MobType::Small, .Speed = 2}};
  }}};
  BattleContext Board;
  MobModel Mob;
};

TEST(MobMovement, FollowsFromTheTimeTheSpeedChangesAndTheTeleports) {
  struct Case {
    const char* What;
    // An entry gives the time, the kind of change and the speed from then on. An end also names
    // the time at which the slow-down it closes began.
    std::vector<ChangeSpeedTriggerModel> Changes;
    int TeleportCells;
    int Time;
    PathCell Cell;
  };
  // At two cells a second, 2500 gives cell 5; sent back by 2 it is 3, and by 9 it stops at 0.
  // Halved for a second, the mob walks 2 + 1 + 2 = 5. Slowed twice over, it walks 2, 1, 0.5, 0.5
  // and 2 cells in five seconds, 6 in all. Slowed for good, it walks 2 and then three times 0.5,
  // which makes 3.5: cell 3 and half of the next.
  const Case cases[] = {
      {"at its own speed", {}, 0, 2500, {5, 0}},
      {"sent back", {}, 2, 2500, {3, 0}},
      {"sent back past the entry", {}, 9, 2500, {0, 0}},
      {"long past the path's end", {}, 0, 100'000, {12, 0}},
      {"halved for good", {{1000, Inifinite, 1}}, 0, 3000, {4, 0}},
      {"halved for a second",
       {{1000, FiniteStart, 1}, {2000, FiniteEnd, 2, 1000}},
       0,
       3000,
       {5, 0}},
      // The first slow-down's end finds the second still running, and leaves its speed alone.
      {"slowed twice over",
       {{1000, FiniteStart, 1},
        {2000, FiniteStart, 0.5f},
        {3000, FiniteEnd, 2, 1000},
        {4000, FiniteEnd, 2, 2000}},
       0,
       5000,
       {6, 0}},
      // A lasting slow-down caps a later timed one, and its end too.
      {"slowed for good, then for a while",
       {{1000, Inifinite, 0.5f}, {2000, FiniteStart, 1}, {3000, FiniteEnd, 2, 2000}},
       0,
       4000,
       {3, 0.5f}},
  };
  for (const Case& c : cases) {
    Walk walk;
    walk.Mob.SpeedChanges = c.Changes;
    walk.Mob.TeleportCellsCount = c.TeleportCells;
    // The case past the path's end expects cell 12, which is the last one only on a path of 13.
    ASSERT_EQ(Count(walk.Board.Map->Path), 13);
    EXPECT_EQ(walk.At(c.Time), c.Cell) << c.What;
  }

  Walk waiting;
  // At 3500 the mob has walked for half a second, hence one cell. Before 3000 it waits on the
  // first cell.
  waiting.Mob.SpawnBattleTime = 3000;
  EXPECT_EQ(waiting.At(1000), (PathCell{0, 0})) << "ahead of its entry";
  EXPECT_EQ(waiting.At(3500), (PathCell{1, 0}));
}

// Needs a match that is in some segment, because the result is read without a check.
int BossBaseHealth(TestBattle& battle) {
  return GetCurrentSegment(battle.Data.Settings.WavesSettings, battle.Match())->BossBaseHealth;
}

TEST(Bosses, AbsorbTheLivingMobsThatTheirBoardsTowersReachAndSweepTheRest) {
  TestBattle battle;
  std::vector<std::shared_ptr<MobModel>> mobs;
  mobs.reserve(3);
  for (int i = 0; i < 3; ++i) mobs.push_back(battle.PlaceMob(battle.Own(), "mob.medium", 100));
  // Kills the third mob, so the own boss takes 100 + 100 on top of its base health. The other
  // board's takes 50.
  battle.Invoke(HitMobCommandData{.MobGuid = mobs[2]->Guid, .Damage = 500});  // not absorbed
  const auto theirs = battle.PlaceMob(battle.Enemy(), "mob.medium", 50);
  // Set to the present so that the reset to 0 below can be told from a value never set.
  battle.Own().LastMobSpawnedTime = battle.Enemy().LastMobSpawnedTime = battle.Now();

  const SpawnBossCommandData boss{.SpawnTime = battle.Now(),
                                  .SenderSideGuid = battle.Core.Guids.New(),
                                  .EnemySideGuid = battle.Core.Guids.New()};
  battle.Invoke(boss);
  ASSERT_EQ(battle.Match().Phase, BattlePhase::Boss);
  EXPECT_EQ(FindActor(battle.Own().SpawnedMobs, boss.SenderSideGuid)->Health,
            BossBaseHealth(battle) + 200);
  EXPECT_EQ(FindActor(battle.Enemy().SpawnedMobs, boss.EnemySideGuid)->Health,
            BossBaseHealth(battle) + 50);
  // A death time above 0 marks a mob as dead: the sweep leaves it in that state.
  EXPECT_GT(mobs[0]->DieTime, 0);
  EXPECT_GT(theirs->DieTime, 0);
  EXPECT_EQ(battle.Own().LastMobSpawnedTime, 0);
  EXPECT_EQ(battle.Enemy().LastMobSpawnedTime, 0);
}

TEST(Bosses, InCoopAlsoAbsorbThePartnersMobsOnTheSharedRow) {
  TestBattle battle({.Type = BattleType::ClassicCoop});
  battle.PlaceMob(battle.Own(), "mob.small", 100);
  const auto onTheLastRow = battle.PlaceMob(battle.Enemy(), "mob.small", 30);
  // An earlier entry is enough to place the mob, as its cell follows from the time it has been
  // walking.
  onTheLastRow->SpawnBattleTime -= 1'000'000;       // walked to the path's end
  battle.PlaceMob(battle.Enemy(), "mob.small", 7);  // at the entry, out of reach

  const SpawnBossCommandData boss{.SpawnTime = battle.Now(),
                                  .SenderSideGuid = battle.Core.Guids.New()};
  battle.Invoke(boss);
  // The own mob adds 100 and the partner's far one 30. The 7 at the entry stay out, or the sum
  // would be 137.
  EXPECT_EQ(FindActor(battle.Own().SpawnedMobs, boss.SenderSideGuid)->Health,
            BossBaseHealth(battle) + 100 + 30);
}

TEST(MobRules, MobsOfABoardEnterSpacedUnlessToldNotTo) {
  TestBattle battle;
  const int spacing = battle.Data.Settings.BattleSettings.MinMobSpawnTimeOffset;
  // Far enough after the last spawn that the first mob is not held back by the spacing.
  const int time = battle.Own().LastMobSpawnedTime + 10'000;
  battle.Own().SpawnedMobs.clear();
  battle.Enemy().SpawnedMobs.clear();

  const auto spawn = [&](bool ignoreSpacing) {
    battle.Invoke(SpawnMobCommandData{.MobId = "mob.small",
                                      .SpawnTime = time,
                                      .SenderSide = true,
                                      .EnemySide = true,
                                      .SenderSideGuid = battle.Core.Guids.New(),
                                      .EnemySideGuid = battle.Core.Guids.New(),
                                      .IgnoreSpawnTimeOffset = ignoreSpacing});
  };
  // All three ask for the same time. The second is moved back by the spacing, and the third enters
  // together with the first.
  spawn(false);
  spawn(false);
  spawn(true);
  for (BattleContext* board : {&battle.Own(), &battle.Enemy()}) {
    std::vector<int> times;
    for (const auto& mob : board->SpawnedMobs) times.push_back(mob->SpawnBattleTime);
    EXPECT_THAT(times, ElementsAre(time, time + spacing, time));
  }
  // Both boards get their mob from one command, but under separate guids, so a hit can name one of
  // them.
  EXPECT_NE(battle.Own().SpawnedMobs[0]->Guid, battle.Enemy().SpawnedMobs[0]->Guid);
}

TEST(MobRules, AKillInPvpSendsOnlyARespawningMobOutsideTheBossPhaseToTheOtherBoard) {
  struct Case {
    BattleType Type;
    const char* Mob;
    BattlePhase Phase;
    bool Respawns;
  };
  // The first case respawns, and each of the others differs from it in one thing: the mob, the
  // phase or the battle type.
  for (const Case& c : {Case{BattleType::ClassicPvp, "mob.small", BattlePhase::MobWaves, true},
                        Case{BattleType::ClassicPvp, "mob.medium", BattlePhase::MobWaves, false},
                        Case{BattleType::ClassicPvp, "mob.small", BattlePhase::Boss, false},
                        Case{BattleType::ClassicCoop, "mob.small", BattlePhase::MobWaves, false}}) {
    TestBattle battle({.Type = c.Type});
    battle.Match().Phase = c.Phase;
    const auto mob = battle.PlaceMob(battle.Own(), c.Mob, 10);
    const int ownCoins = battle.Coins(battle.Own());
    const int partnerCoins = battle.Coins(battle.Enemy());

    // Chosen here so that the mob sent over can be looked up by it; where none is sent, the lookup
    // gives null.
    const Guid respawn = battle.Core.Guids.New();
    battle.Invoke(HitMobCommandData{.MobGuid = mob->Guid, .Damage = 25, .OnKillGuid = respawn});
    const auto sent = FindActor(battle.Enemy().SpawnedMobs, respawn);
    EXPECT_EQ(sent != nullptr, c.Respawns) << c.Mob << " in " << EnumName(c.Type);
    if (sent) {
      EXPECT_EQ(sent->Entity, mob->Entity);
    }
    // In co-op the partner is paid as much; in PvP nothing.
    const int paid = battle.Coins(battle.Own()) - ownCoins;
    // Rules out a payment of nothing, with which the co-op comparison would hold for no good
    // reason.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(battle.Coins(battle.Enemy()) - partnerCoins,
              c.Type == BattleType::ClassicCoop ? paid : 0);
  }
}

TEST(MobRules, TheDeadStayListedForFiveSeconds) {
  TestBattle battle;
  battle.Clock.Advance(10'000);
  battle.Own().SpawnedMobs.clear();
  const auto justKept = battle.PlaceMob(battle.Own(), "mob.small", 10);
  // The border itself: dead for exactly 5000 is still kept, and one more is too long.
  justKept->DieTime = battle.Now() - 5000;
  battle.PlaceMob(battle.Own(), "mob.small", 10)->DieTime = battle.Now() - 5001;
  const auto living = battle.PlaceMob(battle.Own(), "mob.small", 10);

  // The next spawn on the board is what clears out the long dead. It adds its own mob at the end,
  // so the two kept ones stay first and in their old order.
  battle.Invoke(SpawnMobCommandData{
      .MobId = "mob.small", .SpawnTime = battle.Now(), .SenderSide = true, .SenderSideGuid = {}});
  ASSERT_EQ(battle.Own().SpawnedMobs.size(), 3u) << "the two kept, and the one spawned";
  EXPECT_EQ(battle.Own().SpawnedMobs[0], justKept);
  EXPECT_EQ(battle.Own().SpawnedMobs[1], living);
}

}  // namespace
}  // namespace quarn
