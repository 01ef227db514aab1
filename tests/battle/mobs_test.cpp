/*
 * Steps battles in frames and checks how mobs walk, what they cost at the path's end, and when
 * bosses use their skills. Movement tests place mobs by backdating their spawn time, then read
 * life counts, or the calls a RecordingPresenter received when ShownMovement is stepped by hand.
 * Boss tests start from BossBattle, which sets the phase directly and catches the shuffle and
 * stack records, while spawned escorts really appear on the board. The phase, the battle status
 * and the own board's host flag decide whether anything acts, so tests set them before stepping.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/battle_fixture.h"
#include "support/stand_in_command.h"

namespace quarn {
namespace {

// Ten lives let a test count leaks by subtraction without one of them finishing the battle.
BattleOptions WithLives(BattleType type = BattleType::ClassicPvp) {
  BattleOptions options{.Type = type};
  options.Client.EditGameData = [](GameDataProvider& gameData) {
    gameData.Settings.BattleSettings.PlayerLifeCount = 10;
  };
  return options;
}

/// A mob that has walked well past its path's end.
std::shared_ptr<MobModel> PlaceAtEnd(TestBattle& battle, BattleContext& board,
                                     std::string_view mobId) {
  // How far a mob has walked follows from its age, so moving its spawn 100,000 ms into the past
  // puts it beyond the end without stepping the battle that long.
  auto mob = battle.PlaceMob(board, mobId, 10);
  mob->SpawnBattleTime = battle.Now() - 100'000;
  return mob;
}

TEST(MobMovement, AMobAtThePathsEndCostsItsBoardALifeOnceAndABossTwo) {
  TestBattle battle(WithLives());
  const auto mob = PlaceAtEnd(battle, battle.Own(), "mob.small");
  const auto boss = PlaceAtEnd(battle, battle.Enemy(), "mob.boss.simple");
  battle.PlaceMob(battle.Own(), "mob.small", 10);  // just entering

  // One step is enough for a leak; the other two would take more lives if a mob were charged
  // again. The small mob brings its board from 10 to 9, the boss brings the other from 10 to 8,
  // and the mob just entering costs nothing.
  battle.Advance(TestClient::FrameMs * 3);
  EXPECT_EQ(battle.Own().LifeCount, 9);
  EXPECT_EQ(battle.Enemy().LifeCount, 8);
  EXPECT_TRUE(mob->IsGone());
  EXPECT_TRUE(boss->IsGone());
  EXPECT_TRUE(battle.Own().LocalCache.InactiveMobs.empty());
}

TEST(MobMovement, InCoopAMobOnTheSharedRowLeaksFromItsOwnBoardOnly) {
  TestBattle battle(WithLives(BattleType::ClassicCoop));
  PlaceAtEnd(battle, battle.Enemy(), "mob.small");
  battle.Advance(TestClient::FrameMs * 3);
  // One leak, mirrored once onto the partner.
  EXPECT_EQ(battle.Own().LifeCount, 9);
  // If the mob leaked from both boards, mirroring would bring each count to 8 instead of 9.
  EXPECT_EQ(battle.Enemy().LifeCount, 9);
}

TEST(MobMovement, WhenBothBoardsLoseTheirLastLifeInOneStepEachSeatLosesEveryOtherStep) {
  std::vector<bool> ownLost;
  // Four starting steps cover two rounds of an alternation of two. Two losses in four, with the
  // first three results differing from their neighbours, leave just lose-win-lose-win or its
  // opposite.
  for (const int waitSteps : {0, 1, 2, 3}) {
    TestBattle battle;
    battle.Advance(TestClient::FrameMs * waitSteps);
    // With one life on each board, the first leak finishes the battle, so the winner shows which
    // board was walked first.
    battle.Own().LifeCount = 1;
    battle.Enemy().LifeCount = 1;
    PlaceAtEnd(battle, battle.Own(), "mob.small");
    PlaceAtEnd(battle, battle.Enemy(), "mob.small");

    battle.Advance(TestClient::FrameMs);
    const MatchContext& match = battle.Data.Match.GetContext();
    ASSERT_TRUE(match.Is(BattleStatus::Finished));
    ownLost.push_back(match.Winner == battle.Enemy().PlayerId);
  }
  // Whichever board is walked first loses, and the first board changes with each step.
  EXPECT_EQ(std::ranges::count(ownLost, true), 2);
  EXPECT_NE(ownLost[0], ownLost[1]);
  EXPECT_NE(ownLost[1], ownLost[2]);
}

/// Shows one board, and remembers what it was told.
struct RecordingPresenter final : IMobPresenter {
  explicit RecordingPresenter(bool isEnemy) : _isEnemy(isEnemy) {}

  bool IsEnemy() const override { return _isEnemy; }
  void MoveMob(const MobModel& mob, PathCell) override { Moved.push_back(mob.Guid); }
  void HideMob(const MobModel& mob) override { Hidden.push_back(mob.Guid); }

  std::vector<Guid> Moved;
  std::vector<Guid> Hidden;

 private:
  bool _isEnemy;
};

/// The movement with presenters, stepped by hand while the client's own clock stands still.
struct ShownMovement {
  explicit ShownMovement(TestBattle& battle)
      : System(Presenters, battle.Data.Match, battle.Commands.MobMovement, battle.Data.Time,
               battle.Battle.HitPlayer, battle.Net.RoomChannel) {}

  RecordingPresenter Own{false};
  RecordingPresenter Enemy{true};
  // Points at the two members above, so a copied ShownMovement would still refer to the old
  // object's presenters. System is built from this array and therefore has to be declared after
  // it.
  std::array<IMobPresenter*, 2> Presenters{&Own, &Enemy};
  MobMovementSystem System;
};

TEST(MobMovement, PresentersSeeTheWalkAndANonHostOnlyHidesTheLeakUntilTheHostReportsIt) {
  TestBattle battle(WithLives());
  ShownMovement shown(battle);
  const auto walking = battle.PlaceMob(battle.Enemy(), "mob.small", 10);
  const auto leaking = PlaceAtEnd(battle, battle.Own(), "mob.small");
  // Without the host flag this client may hide a leaking mob but must leave the life count alone
  // until a report arrives.
  battle.Own().IsHost = false;

  // Two steps tell repeated work from work done once: the walker is moved in both, while the
  // leaker is hidden a single time and stays listed in InactiveMobs.
  shown.System.FixedUpdate();
  shown.System.FixedUpdate();
  EXPECT_EQ(shown.Enemy.Moved, (std::vector{walking->Guid, walking->Guid}));
  EXPECT_EQ(shown.Own.Hidden, std::vector{leaking->Guid}) << "hidden once";
  EXPECT_EQ(battle.Own().LifeCount, 10);
  EXPECT_EQ(battle.Own().LocalCache.InactiveMobs, std::vector{leaking->Guid});

  battle.Battle.HitPlayer.HitPlayer(battle.Own().PlayerId, *leaking);  // the host's report
  // The report does what the guest held back: it takes the life, clears the waiting guid and marks
  // the mob as gone.
  EXPECT_EQ(battle.Own().LifeCount, 9);
  EXPECT_TRUE(battle.Own().LocalCache.InactiveMobs.empty());
  EXPECT_TRUE(leaking->IsGone());
}

TEST(MobMovement, APausedOrReconnectingBattleMovesNothing) {
  for (const BattleStatus status : {BattleStatus::Pause, BattleStatus::Reconnect}) {
    TestBattle battle(WithLives());
    ShownMovement shown(battle);
    // One mob is walking and the other is past the end, so a step that ignored the status would
    // show up as a move, a hide or a lost life.
    battle.PlaceMob(battle.Own(), "mob.small", 10);
    PlaceAtEnd(battle, battle.Own(), "mob.small");
    battle.Match().Status.Set(status);

    shown.System.FixedUpdate();
    battle.Advance(TestClient::FrameMs);
    EXPECT_TRUE(shown.Own.Moved.empty());
    EXPECT_TRUE(shown.Own.Hidden.empty());
    EXPECT_EQ(battle.Own().LifeCount, 10);
  }
}

/// A boss phase on both boards, with the tower commands' records caught rather than run.
struct BossBattle : TestBattle {
  BossBattle() : TestBattle(WithLives()) {
    Match().Phase = BattlePhase::Boss;
    Commands.Provider.Add(StandInCommand<ShuffleTowersCommandData, RpcCommandType::Battle>{
        [this](const auto& data) { Shuffles.push_back(data); }});
    Commands.Provider.Add(StandInCommand<StackTowersCommandData, RpcCommandType::Battle>{
        [this](const auto& data) { Stacks.push_back(data); }});
  }

  std::shared_ptr<SpawnedTowerModel> PlaceTower(BattleContext& board, std::string_view towerId,
                                                int stacks = 1) {
    // The number of towers already on the board is used as the second coordinate, so towers placed
    // one after another get different cells.
    auto tower = CreateSpawnedTower(*GameData.Towers.Get(towerId), Core.Guids.New(), 0,
                                    Count(board.SpawnedTowers));
    tower->Stacks = stacks;
    return board.SpawnedTowers.emplace_back(tower);
  }

  int CountMobs(const BattleContext& board, MobType type) {
    return static_cast<int>(std::ranges::count_if(
        board.SpawnedMobs, [&](const auto& mob) { return mob->Entity->Type == type; }));
  }

  std::vector<ShuffleTowersCommandData> Shuffles;
  std::vector<StackTowersCommandData> Stacks;
};

TEST(BossSkills, TheSpawnerCallsEscortsOntoItsOwnBoardEachCooldownAndCatchesUpOneAStep) {
  BossBattle battle;
  const auto boss = battle.PlaceMob(battle.Enemy(), "mob.boss.spawner", 105);
  // The first use falls due 11,000 ms after the spawn. At 10,980 nothing has been called, and one
  // more frame brings two Medium escorts and one Small.
  battle.Advance(10'980);
  EXPECT_EQ(battle.CountMobs(battle.Enemy(), MobType::Medium), 0);
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(battle.CountMobs(battle.Enemy(), MobType::Medium), 2);
  EXPECT_EQ(battle.CountMobs(battle.Enemy(), MobType::Small), 1);
  EXPECT_TRUE(battle.Own().SpawnedMobs.empty());
  for (const auto& mob : battle.Enemy().SpawnedMobs) {
    if (!mob->Entity->IsBoss) {
      EXPECT_EQ(mob->MaxHealth, 10);
    }
  }
  // A use moves the due time on by one cooldown: 11,000 + 11,000 = 22,000 ms after the spawn.
  EXPECT_EQ(boss->NextSkillInvokeBattleTime, boss->SpawnBattleTime + 22'000);

  // Three cooldowns behind: one use a step until it has caught up.
  boss->NextSkillInvokeBattleTime = battle.Now() - 3 * 11'000 + 100;
  // The due time starts at 32,900 ms in the past and moves to 21,900 ago, 10,900 ago and then 100
  // ahead. Three of the four steps therefore use the skill, adding three Small mobs to the one
  // already there.
  battle.Advance(TestClient::FrameMs * 4);
  EXPECT_EQ(battle.CountMobs(battle.Enemy(), MobType::Small), 4);
}

TEST(BossSkills, TheShufflerTurnsEveryTowerIntoADeckTowerOnItsBoard) {
  BossBattle battle;
  battle.PlaceMob(battle.Enemy(), "mob.boss.shuffler", 100);
  battle.Advance(9000);
  EXPECT_TRUE(battle.Shuffles.empty()) << "nothing to shuffle";

  const auto a = battle.PlaceTower(battle.Enemy(), "tower.arrow");
  const auto b = battle.PlaceTower(battle.Enemy(), "tower.fire");
  // The shuffle goes out in the first step after there are towers, so the empty board delayed it
  // rather than costing a whole cooldown. One record covers both towers, in the order they were
  // placed.
  battle.Advance(TestClient::FrameMs);
  ASSERT_EQ(battle.Shuffles.size(), 1u);
  const ShuffleTowersCommandData& shuffle = battle.Shuffles[0];
  EXPECT_TRUE(shuffle.IsEnemy);
  ASSERT_EQ(shuffle.ReplaceTowerModels.size(), 2u);
  EXPECT_EQ(shuffle.ReplaceTowerModels[0].SpawnedTowerGuid, a->Guid);
  EXPECT_EQ(shuffle.ReplaceTowerModels[1].SpawnedTowerGuid, b->Guid);
  for (const ReplaceTowerModel& replace : shuffle.ReplaceTowerModels)
    EXPECT_TRUE(Contains(StarterDeck, replace.TowerId.Value()));
}

TEST(BossSkills, TheStackerPairsEqualTowersAndLeavesTheOddOneOut) {
  BossBattle battle;
  battle.PlaceMob(battle.Own(), "mob.boss.stacker", 100);
  // Placement order decides the pairs. The first arrow takes the second and leaves the third over.
  // The first fire tower meets the trump before the other fire tower, which is then left without a
  // partner, as is the lone ice tower.
  const auto arrow1 = battle.PlaceTower(battle.Own(), "tower.arrow");
  battle.PlaceTower(battle.Own(), "tower.fire", 2);
  const auto arrow2 = battle.PlaceTower(battle.Own(), "tower.arrow");
  battle.PlaceTower(battle.Own(), "tower.arrow");  // the odd one
  const auto any = battle.PlaceTower(battle.Own(), "tower.trump", 2);
  const auto fire = battle.PlaceTower(battle.Own(), "tower.fire", 2);
  battle.PlaceTower(battle.Own(), "tower.ice", 3);

  battle.Advance(10'000);
  ASSERT_EQ(battle.Stacks.size(), 2u);
  EXPECT_EQ(battle.Stacks[0].TowerGuid, arrow1->Guid);
  EXPECT_EQ(battle.Stacks[0].DestinationTowerGuid, arrow2->Guid);
  // The first fire tower pairs with the one that stacks with anything.
  EXPECT_EQ(battle.Stacks[1].DestinationTowerGuid, any->Guid);
  EXPECT_NE(battle.Stacks[1].TowerGuid, fire->Guid);
  for (const StackTowersCommandData& stack : battle.Stacks) {
    EXPECT_EQ(stack.TargetUserId, battle.Own().PlayerId);
    EXPECT_TRUE(Contains(StarterDeck, stack.NewTowerId.Value()));
  }
}

TEST(BossSkills, NoSkillOutsideTheBossPhaseOrOnAGuest) {
  // Each pass takes away one condition: first a host outside the boss phase, then a guest inside
  // it. The 12,000 ms run goes past the first use at 11,000, so a board without Medium mobs means
  // the skill was held back.
  for (const bool isHost : {true, false}) {
    BossBattle battle;
    battle.Match().Phase = isHost ? BattlePhase::MobWaves : BattlePhase::Boss;
    battle.Own().IsHost = isHost;
    battle.PlaceMob(battle.Own(), "mob.boss.spawner", 100);
    battle.Advance(12'000);
    EXPECT_EQ(battle.CountMobs(battle.Own(), MobType::Medium), 0);
  }
}

}  // namespace
}  // namespace quarn
