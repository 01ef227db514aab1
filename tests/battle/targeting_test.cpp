/*
 * Checks which mobs each selection mode picks, what freezes, armour cracks and teleports leave on
 * a mob, and which scheduled attacks the command lets onto a board. The selection tests place mobs
 * at chosen path progresses, then place a tower with one mode and compare the picked pointers with
 * the placed ones. The effect tests skip firing: they apply an effect straight to a mob and read
 * what it left there.
 */
#include <gmock/gmock.h>

#include "battle/combat/effects/damage_effects.h"
#include "battle/combat_fixture.h"
#include "commands/towers/tower_records.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using CT = CharacteristicsType;
using Attack = TowerAttackType;
using Select = TowerSelectEnemyType;

// GoogleTest builds a new fixture for each test, so no board state carries over between tests.
// Within a test it piles up: every call of Targets leaves one more tower on the own board.
struct Targeting : testing::Test {
  CombatBattle Battle;

  // Returns the mobs in the order of the given progresses, so mobs[i] in a test is the one placed
  // at progresses[i], whatever order the selection later gives.
  std::vector<MobModel*> MobsAt(const std::vector<float>& progresses) {
    std::vector<MobModel*> mobs;
    mobs.reserve(progresses.size());
    for (const float progress : progresses)
      mobs.push_back(&Battle.PlaceMobAt(Battle.Own(), progress));
    return mobs;
  }

  std::vector<MobModel*> Targets(Select select, CharacteristicValues values) {
    // Overwrites any damage the caller passed, so even an empty set of values gives a tower that
    // deals 1. The map is taken by value and the caller's stays as it was.
    values[CT::Damage] = 1;
    const auto& tower =
        Battle.PlaceTower(Battle.Own(), Battle.MakeTower(Attack::Simple, select, values));
    std::vector<MobModel*> targets;
    // Raw pointers are enough here, because the tests compare identity: a target must be the very
    // mob that was placed, not one with equal fields.
    for (const auto& mob : Battle.Battle.Targets.GetTargets(tower, false))
      targets.push_back(mob.get());
    return targets;
  }
};

TEST_F(Targeting, TheFurthestFirstWithTiesInTheirOrder) {
  const auto mobs = MobsAt({7.9f, 12.25f, 12.25f});
  // Both mobs at 12.25 beat the one at 7.9, and the tie keeps the order of placement. ElementsAre
  // checks that order too, so a sort that swaps equal mobs would fail.
  EXPECT_THAT(Targets(Select::FirstN, {{CT::EnemiesCount, 2}}), ElementsAre(mobs[1], mobs[2]));
  EXPECT_THAT(Targets(Select::FirstN, {{CT::EnemiesCount, 0}}), IsEmpty());
}

TEST_F(Targeting, AreaTakesAllStrictlyWithinRangeOfTheFurthest) {
  const auto mobs = MobsAt({8.4f, 10.5f, 9.0f, 8.6f});
  // The furthest stands at 10.5. With a range of 2, the mobs at 9.0 (1.5 behind) and 8.6 (1.9
  // behind) are in, and 8.4 (2.1 behind) is out. The result runs from the furthest back.
  EXPECT_THAT(Targets(Select::FirstAoe, {{CT::AoeRange, 2}}),
              ElementsAre(mobs[1], mobs[2], mobs[3]));
  // The furthest mob is 0 away from itself, and 0 is not less than 0, so even it drops out.
  EXPECT_THAT(Targets(Select::FirstAoe, {}), IsEmpty()) << "a range of 0 takes nobody";
}

TEST_F(Targeting, UnpoisonedNeverTakesAPoisonedMob) {
  const auto mobs = MobsAt({5, 4});
  mobs[0]->Poison = Poison{.Damage = 1};
  // Two are asked for and one comes: the poisoned mob isn't used to fill the count, though it is
  // the furthest.
  EXPECT_THAT(Targets(Select::FirstNUnpoisoned, {{CT::EnemiesCount, 2}}), ElementsAre(mobs[1]));
  mobs[1]->Poison = Poison{.Damage = 1};
  EXPECT_THAT(Targets(Select::FirstNUnpoisoned, {{CT::EnemiesCount, 2}}), IsEmpty());
}

TEST_F(Targeting, FatTakesTheHealthiest) {
  const auto mobs = MobsAt({5, 4, 3});
  // The healthiest mob is in the middle of the path, so a choice by progress would give another
  // answer.
  mobs[1]->Health = 5000;
  EXPECT_THAT(Targets(Select::Fat, {}), ElementsAre(mobs[1]));
}

TEST_F(Targeting, UnfreezedPrefersWhatCanStillBeSlowed) {
  const auto mobs = MobsAt({5, 4, 3});
  mobs[0]->FreezeCounter = 2;
  mobs[2]->FreezeCounter = 2;
  // Two mobs have reached the limit of 2 freezes, so only the middle one is left, although the
  // tower may take three.
  EXPECT_THAT(Targets(Select::Unfreezed, {{CT::EnemiesCount, 3}, {CT::MaxFreezes, 2}}),
              ElementsAre(mobs[1]));
  EXPECT_THAT(Targets(Select::Unfreezed, {{CT::EnemiesCount, 2}}), ElementsAre(mobs[0], mobs[1]))
      << "without a limit, like the furthest first";
}

TEST_F(Targeting, ArmoredDrawsFromTheUncrackedFirstAndMakesUpFromTheRest) {
  const auto mobs = MobsAt({6, 5, 4, 3, 2, 1});
  // Cracks the last four mobs and leaves the first two whole.
  for (int i = 2; i < 6; ++i) mobs[i]->ArmorDecrease.Triggers.push_back({0, 0.1f});
  const auto targets = Targets(Select::RandomNArmored, {{CT::EnemiesCount, 3}});
  // Stops the test here on a wrong size, since the checks below index up to targets[2].
  ASSERT_EQ(targets.size(), 3u);
  // Three are asked for and only two are uncracked, so both of those come and one cracked mob
  // makes up the count. The one that makes up stands first in the result. The extra parentheses
  // keep the preprocessor from splitting the macro's argument at the commas inside the braces.
  EXPECT_THAT((std::vector<MobModel*>{mobs.begin() + 2, mobs.end()}),
              testing::Contains(targets[0]));
  EXPECT_THAT((std::vector<MobModel*>{targets[1], targets[2]}),
              UnorderedElementsAre(mobs[0], mobs[1]));
}

TEST_F(Targeting, ARandomChoiceDrawsFromTheBoardOnlyWhenThereAreMobs) {
  // A copy taken before the selection: if choosing from no mobs had drawn a number, the board's
  // next number would differ from the copy's.
  RandomService untouched = Battle.Own().Random;
  EXPECT_THAT(Targets(Select::RandomN, {}), IsEmpty());
  EXPECT_EQ(Battle.Own().Random.NextInt(), untouched.NextInt());
  const auto mobs = MobsAt({3, 2, 1});
  // Asking for as many as there are makes the outcome certain; only the order is left to chance.
  EXPECT_THAT(Targets(Select::RandomN, {{CT::EnemiesCount, 3}}),
              UnorderedElementsAre(mobs[0], mobs[1], mobs[2]));
}

/// Shots on their way count from the moment a tower decides: of two towers that decide in one
/// step, the second spends its shot on another mob than the one the first's will kill; and none
/// goes to a mob hidden at the path's end.
TEST_F(Targeting, PassesOverAMobThatTheShotsOnTheirWayWillKillAndOneThatGotThrough) {
  // With 1 health left, a single shot of 50 is more than enough. Without the rule, both towers
  // would aim here, as this mob is the furthest.
  MobModel& doomed = Battle.PlaceMobAt(Battle.Own(), 5, /*health=*/1);
  MobModel& next = Battle.PlaceMobAt(Battle.Own(), 4);
  const auto& kind =
      Battle.MakeTower(Attack::Simple, Select::FirstN, {{CT::Damage, 50}, {CT::EnemiesCount, 1}});
  auto& first = Battle.PlaceTower(Battle.Own(), kind, 0, 0);
  auto& second = Battle.PlaceTower(Battle.Own(), kind, 1, 0);
  second.AttackTime = Battle.Now() + 100;  // the same step as the first's, which FireOnce takes
  std::vector<Guid> aimed;
  for (const ScheduledAttack& attack : Battle.FireOnce(Battle.Own(), first)) {
    for (const ScheduledDamage& damage : attack.Damages) aimed.push_back(damage.Mob);
  }
  EXPECT_THAT(aimed, UnorderedElementsAre(doomed.Guid, next.Guid));

  // Now neither mob is left to take: one is listed as inactive, and the other still has the first
  // tower's deadly shot on its way.
  Battle.Own().LocalCache.InactiveMobs.push_back(next.Guid);
  EXPECT_THAT(Targets(Select::FirstN, {{CT::EnemiesCount, 2}}), IsEmpty());
}

TEST_F(Targeting, PathDistanceCountsCells) {
  MobModel& mob = *MobsAt({3.5f})[0];
  const int length = Count(Battle.Own().Map->Path);
  // The share 0.25 is turned into cells by the path's length. On a path of 20 cells it means cell
  // 5, which is 1.5 from a mob at 3.5.
  EXPECT_NEAR(GetMobDistance(Battle.Data.Match, Battle.Commands.MobMovement, mob, 0.25f, false),
              std::abs(3.5f - static_cast<float>(length) * 0.25f), 1e-3f);
}

TEST_F(Targeting, FreezesCountByKindAndTime) {
  MobModel mob;
  // The finite freeze counts from 1000 and the lasting one from 2000. The end at 3000 takes one
  // away again, hence 1, 2 and 1 at the three times asked.
  mob.SpeedChanges = {{1000, ChangeSpeedType::FiniteStart, 0.5f, 0, FreezeType::Ice},
                      {2000, ChangeSpeedType::Inifinite, 0.5f, 0, FreezeType::Ice},
                      {3000, ChangeSpeedType::FiniteEnd, 1, 1000, FreezeType::Ice}};
  std::vector<int> counts;
  for (const int time : {1500, 2500, 3500})
    counts.push_back(GetFreezeCounter(mob, time, FreezeType::Ice));
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
  EXPECT_EQ(GetFreezeCounter(mob, 2500, FreezeType::Net), 0);
}

TEST(DamageEffects, FreezesDeepenUntilTheTowersMaximumAndFiniteOnesEnd) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 2);
  auto& tower = battle.PlaceTower(
      battle.Own(),
      battle.MakeTower(Attack::Freeze, Select::FirstN,
                       {{CT::FreezePower, 0.3f}, {CT::MaxFreezes, 3}, {CT::FreezeChance, 100}}));
  // Four hits against a maximum of 3, each 1 ms after the last. Every freeze takes 0.3 off the
  // speed: 0.7, 0.4, 0.1. The fourth must add no entry, which Pointwise also checks by comparing
  // sizes.
  for (int i = 0; i < 4; ++i)
    battle.Battle.DamageEffects.ApplyEffects(tower, mob, battle.Now() + i,
                                             {{DamageEffect::Freeze}});
  std::vector<float> speeds;
  speeds.reserve(mob.SpeedChanges.size());
  for (const auto& change : mob.SpeedChanges) speeds.push_back(change.Speed);
  EXPECT_THAT(speeds, testing::Pointwise(testing::FloatNear(1e-5f), std::vector{0.7f, 0.4f, 0.1f}));

  MobModel& other = battle.PlaceMobAt(battle.Own(), 2);
  auto& finite = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::Freeze, Select::FirstN,
                                     {{CT::FreezePower, 0.5f}, {CT::FreezeDuration, 1500}}));
  // A freeze with a duration leaves a pair of changes, a start and an end: applied at 20'000 for
  // 1500, it ends at 21'500. It leaves the mob's freeze counter at 0.
  battle.Battle.DamageEffects.ApplyEffects(finite, other, 20'000, {{DamageEffect::Freeze}});
  ASSERT_EQ(other.SpeedChanges.size(), 2u);
  EXPECT_EQ(other.SpeedChanges[1].Type, ChangeSpeedType::FiniteEnd);
  EXPECT_EQ(other.SpeedChanges[1].StartTime, 21'500);
  EXPECT_EQ(other.FreezeCounter, 0);
}

TEST(DamageEffects, ArmourCracksStopAtTheMaximumAndTeleportsGoBack) {
  CombatBattle battle;
  MobModel& mob = battle.PlaceMobAt(battle.Own(), 7.4f);
  auto& piercing = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::ArmorDecrease, Select::FirstN,
                                     {{CT::ArmorDecrease, 0.1f}, {CT::MaxArmorDecreases, 3}}));
  for (int i = 0; i < 5; ++i)
    battle.Battle.DamageEffects.ApplyEffects(piercing, mob, battle.Now(),
                                             {{DamageEffect::DecreaseArmor}});
  EXPECT_EQ(mob.ArmorDecrease.Triggers.size(), 3u);

  auto& home =
      battle.PlaceTower(battle.Own(), battle.MakeTower(Attack::Teleport, Select::FirstN, {}));
  battle.Battle.DamageEffects.ApplyEffects(home, mob, battle.Now(), {{DamageEffect::Teleport}});
  // Seven whole cells back from 7.4 leaves the mob at 0.4, still inside the first cell.
  EXPECT_EQ(mob.TeleportCellsCount, 7) << "to the path's start";
  EXPECT_LT(battle.Progress(battle.Own(), mob), 1);
}

TEST(ScheduleAttack, FilesOnTheNamedBoardAndRefusesWhatWouldTripTheLoop) {
  CombatBattle battle;
  // A valid attack, due far enough ahead to be still waiting when the lists are counted.
  const ScheduledAttack sound{
      .Tower = battle.Core.Guids.New(),
      .Damages = std::vector<Nullable<ScheduledDamage>>{ScheduledDamage{.Damage = 5}},
      .ScheduledBattleTime = battle.Now() + 10'000};
  battle.Invoke(
      ScheduleAttackCommandData{.ScheduledAttack = sound, .TargetPlayer = battle.Enemy().PlayerId});
  EXPECT_EQ(battle.Enemy().ScheduledAttacks.size(), 1u);
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());

  // Each entry breaks one thing in a fresh copy of the valid command, so a refusal can only come
  // from that one change.
  for (const auto& spoil : std::vector<void (*)(ScheduleAttackCommandData&)>{
           [](ScheduleAttackCommandData& data) { data.ScheduledAttack = {}; },
           [](ScheduleAttackCommandData& data) { data.ScheduledAttack.AdditionalProgress = NAN; },
           [](ScheduleAttackCommandData& data) {
             // Braces can make such an enum from a bare number, so the type alone doesn't keep a
             // bad value out of a command.
             data.ScheduledAttack.VisualType = AttackVisualType{9};
           },
           [](ScheduleAttackCommandData& data) { data.ScheduledAttack.Damages[0].Damage = -1; },
           [](ScheduleAttackCommandData& data) {
             data.ScheduledAttack.Damages[0].Effects = std::vector{DamageEffect{7}};
           },
       }) {
    ScheduleAttackCommandData data{.ScheduledAttack = sound, .TargetPlayer = battle.Own().PlayerId};
    spoil(data);
    // A new capture for each case, so an error logged for an earlier one can't pass for this
    // one's.
    LogCapture log;
    battle.Invoke(data);
    EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("[Error]")));
  }
  EXPECT_THAT(battle.Own().ScheduledAttacks, IsEmpty());
}

}  // namespace
}  // namespace quarn
