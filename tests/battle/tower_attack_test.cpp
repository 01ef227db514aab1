/*
 * Follows a tower's attack from the decision to the hit. A tower chooses its targets ahead of time
 * and files a scheduled attack on its board; the attack lands in a later step, once its time has
 * come, and only then changes health and the damage totals. Most tests place a mob and a tower,
 * set the tower's next attack time, advance the clock and read what changed. The last two ask for
 * the damage alone, without firing.
 */
#include <gmock/gmock.h>

#include "battle/combat_fixture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using CT = CharacteristicsType;
using Attack = TowerAttackType;
using Select = TowerSelectEnemyType;

TEST(TowerAttack, StacksShortenTheIntervalAndNoMobsStillKeepTheRhythm) {
  CombatBattle battle;
  const TowerEntity& kind = battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}});
  // The interval is 1000 ms divided by the stacks, in whole milliseconds: 1000 / 3 gives 333.
  for (const auto& [stacks, interval] :
       std::vector<std::pair<int, int>>{{1, 1000}, {2, 500}, {3, 333}, {4, 250}, {5, 200}}) {
    SpawnedTowerModel& tower = battle.PlaceTower(battle.Own(), kind);
    tower.Stacks = stacks;
    battle.Advance(TestClient::FrameMs);
    // With no mob to shoot at, the next attack time still moves on from the current step, and
    // nothing is filed.
    EXPECT_EQ(tower.AttackTime, battle.Now() + interval) << stacks;
  }
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());
}

TEST(TowerAttack, DecidesAheadAndLandsWhenDue) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 100);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 30}}));
  const int due = battle.Now() + 200;
  // The attack time may be set freely before a step; the next step reads it and decides whether to
  // fire.
  tower.AttackTime = due;
  battle.Advance(TestClient::FrameMs);  // within the look-ahead

  ASSERT_THAT(battle.Own().ScheduledAttacks, SizeIs(1));
  // The shot is filed for the tower's attack time, not for the earlier step that decided it. The
  // next attack is counted from that time too, so deciding early doesn't speed the tower up.
  EXPECT_EQ(battle.Own().ScheduledAttacks[0].ScheduledBattleTime, due);
  EXPECT_EQ(tower.AttackTime, due + 1000);
  EXPECT_EQ(mob.Health, 100);
  EXPECT_TRUE(battle.RunUntil([&] { return mob.Health < 100; }, 400));
  // Time moves in steps, so the hit comes in the first step at or after the due time, not always
  // exactly on it.
  EXPECT_GE(battle.Now(), due);
  EXPECT_EQ(mob.Health, 70);
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());
  // The tower is credited with the 30 that the mob lost.
  EXPECT_EQ(tower.DamageDone, 30);
}

TEST(TowerAttack, WithoutLookAheadFiresAndLandsInTheSameStep) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 100);
  TowerEntity& kind = battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 30}});
  // Turns the look-ahead off for this kind of tower, so nothing is filed before the attack time
  // itself.
  kind.IgnoreTimePredictionOffset = true;
  SpawnedTowerModel& tower = battle.PlaceTower(battle.Own(), kind);
  tower.AttackTime = battle.Now() + 100;
  // At 80 ms the attack, due at 100, hasn't come. The next frame passes that time, and the tower
  // fires and the shot lands within it, leaving nothing on the list.
  battle.Advance(80);
  EXPECT_EQ(mob.Health, 100);
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(mob.Health, 70);
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());
}

TEST(TowerAttack, AnIdleTowerFiresOnceNowRatherThanCatchingUp) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}}));
  // Five intervals behind. Catching up would cost the mob several hits of 10; the expected 990
  // allows just one.
  tower.AttackTime = battle.Now() - 5000;
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(mob.Health, 990);
  // The rhythm starts again from the current step, not from the old attack time, which would leave
  // the tower overdue again.
  EXPECT_EQ(tower.AttackTime, battle.Now() + 1000);
}

TEST(TowerAttack, OnlyConfirmedShownActiveTowersFire) {
  CombatBattle battle;
  battle.Battle.HeadlessActors.IsOn = false;  // a scene shows the towers, or doesn't yet
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  const TowerEntity& kind = battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}});
  // Each of the three towers lacks one condition and meets the others: this one is unconfirmed,
  // the next isn't shown, the last is of the buff type. If any one check were missing, the mob
  // would lose health.
  battle.PlaceTower(battle.Own(), kind).IsSynced = false;
  battle.PlaceTower(battle.Own(), kind).IsSpawned = false;
  // A kind of its own, so that the buff type can't be what holds the two towers above back.
  TowerEntity& buff = battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}});
  buff.Type = TowerType::Buff;
  battle.PlaceTower(battle.Own(), buff);
  battle.Advance(500);
  EXPECT_EQ(mob.Health, 1000);
}

// The counterpart of the test above: here the headless actors keep their default, so a tower
// marked as not spawned fires all the same.
TEST(TowerAttack, WithoutABattleSceneAPlacedTowerCountsAsShownAndFires) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  battle
      .PlaceTower(battle.Own(),
                  battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}}))
      .IsSpawned = false;
  battle.Advance(1500);
  EXPECT_LT(mob.Health, 1000);
}

TEST(TowerAttack, TheBotsTowersFireAtItsOwnMobsAndNothingLandsOutsideTheBattle) {
  CombatBattle battle;
  MobModel& ownMob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  MobModel& botMob = battle.PlaceMobAt(battle.Enemy(), 2, 1000);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Enemy(), battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}}));
  battle.FireOnce(battle.Enemy(), tower);
  ASSERT_THAT(battle.Enemy().ScheduledAttacks, SizeIs(1));

  // The shot has already been filed when the battle pauses. It must neither land during the pause
  // nor be lost by it: the first step after it lands the hit, once.
  battle.Match().Status.Set(BattleStatus::Pause);
  battle.Advance(500);
  EXPECT_EQ(botMob.Health, 1000);
  battle.Match().Status.Set(BattleStatus::InBattle);
  battle.Advance(TestClient::FrameMs);
  EXPECT_EQ(botMob.Health, 990);
  // The own mob stands at the same progress on the other board, which shows that targets come from
  // the tower's board alone.
  EXPECT_EQ(ownMob.Health, 1000);
  EXPECT_EQ(battle.Enemy().DamageDone, 10);
}

TEST(TowerAttack, AHumanOpponentsAttacksAreShownButTheirHitsAreLeftToTheirDevice) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Enemy(), 2, 1000);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Enemy(), battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}}));
  // Both must change to make the opponent a human on another device: the match is no longer
  // offline and the side is no longer a bot. The local side is simulated either way.
  battle.Match().Offline = false;
  battle.Enemy().IsBot = false;
  EXPECT_FALSE(battle.Battle.Hits.Simulates(battle.Enemy()));
  EXPECT_TRUE(battle.Battle.Hits.Simulates(battle.Own()));

  // Goes straight to the hit, past the schedule, to show that the hit itself is what leaves the
  // mob alone.
  battle.Battle.Hits.HitMobs({.Tower = tower.Guid,
                              .Damages = std::vector<Nullable<ScheduledDamage>>{
                                  ScheduledDamage{.Mob = mob.Guid, .Damage = 10}}});
  EXPECT_EQ(mob.Health, 1000);
}

TEST(TowerAttack, AnAttackWhoseTowerHasGoneIsDropped) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 10}}));
  battle.FireOnce(battle.Own(), tower);
  // The tower leaves after its shot is filed and before it lands. The shot then does no damage,
  // and it must also leave the list rather than wait there.
  RemoveActor(battle.Own().SpawnedTowers, tower.Guid);
  battle.Advance(500);
  EXPECT_EQ(mob.Health, 1000);
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());
}

TEST(ScheduledDamage, GrowsWithTimeAndEnemyStacksThenCritsThenCracks) {
  // A chance of 1 makes the critical hit certain, so the sum below doesn't depend on the draw.
  CombatBattle battle([](GameDataProvider& data) { data.Settings.TowerSettings.CritChance = 1; });
  battle.Own().CritPower = 1.5f;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  mob.ArmorDecrease.Triggers.push_back({.BattleTime = 0, .DecreaseValue = 0.3f});
  SpawnedTowerModel& tower =
      battle.PlaceTower(battle.Own(), battle.MakeTower(Attack::Simple, Select::FirstN,
                                                       {{CT::Damage, 10},
                                                        {CT::DamageIncreasePerSecond, 2.5f},
                                                        {CT::DamageIncreaseTimeMax, 10},
                                                        {CT::DamageIncreasePerEnemyStack, 3}}));
  tower.SpawnTime = battle.Now() - 12'500;  // 12 whole seconds, of which 10 count
  tower.EnemyStacksCount = 2;

  // Time adds 10 x 2.5 = 25 and the enemy stacks add 2 x 3 = 6. The rounding between the steps
  // matters: without it, 61.5 x 1.3 = 79.95 would give 80 instead of 81.
  const auto damage = battle.Battle.Damages.Create(tower, mob, CT::Damage, CT::None, false, {});
  // (10 + 25 + 6) x 1.5 = 61.5, rounded up to 62; x 1.3 = 80.6.
  EXPECT_TRUE(damage.IsCrit);
  EXPECT_EQ(damage.Damage, 81);
  // With the flag set, the damage is the mob's whole health of 1000 instead of the sum above.
  EXPECT_EQ(battle.Battle.Damages.Create(tower, mob, CT::Damage, CT::None, true, {}).Damage, 1000);
}

TEST(ScheduledDamage, HalfASecondsGrowthRoundsToEven) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2, 1000);
  SpawnedTowerModel& tower =
      battle.PlaceTower(battle.Own(), battle.MakeTower(Attack::Simple, Select::FirstN,
                                                       {{CT::Damage, 10},
                                                        {CT::DamageIncreasePerSecond, 0.5f},
                                                        {CT::DamageIncreaseTimeMax, 60}}));
  // Only 5 whole seconds count, which adds 2.5. A half goes to the even number, so 12.5 becomes
  // 12; rounding halves up, or counting the unfinished sixth second, would give 13.
  tower.SpawnTime = battle.Now() - 5'999;
  EXPECT_EQ(battle.Battle.Damages.Create(tower, mob, CT::Damage, CT::None, false, {}).Damage, 12);
}

}  // namespace
}  // namespace quarn
