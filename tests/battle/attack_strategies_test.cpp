/*
 * Checks what a tower's attack type makes of its characteristics: how many attacks one firing
 * yields, the damage for each target, and the effects that follow. The tests build a battle, place
 * mobs and a tower, fire it by hand, and read the returned attacks. Where an effect shows only
 * once the damage lands, the test also advances the battle and then looks at the mobs. Expected
 * figures are worked out from the characteristics given in the same test.
 */
#include <gmock/gmock.h>

#include "battle/combat_fixture.h"

namespace quarn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;
using CT = CharacteristicsType;
using Attack = TowerAttackType;
using Select = TowerSelectEnemyType;

/// Four mobs, the first the furthest along.
std::vector<MobModel*> FourMobs(CombatBattle& battle) {
  std::vector<MobModel*> mobs;
  // The descending progress makes mobs[0] the first target of a FirstN tower, and the tests index
  // the mobs by that order. The 1000 is their health, which the outright kill below has to match.
  for (const float progress : {8.0f, 6.0f, 4.0f, 2.0f})
    mobs.push_back(&battle.PlaceMobAt(battle.Own(), progress, 1000));
  return mobs;
}

// Both percentages in the chain are shares of the base damage, not of the previous hit: 100, then
// 100 × 0.5 = 50, then 100 × 0.25 = 25, and the fourth target repeats the third's share. In the
// other row the additional damage is a flat 30 for each target after the first.
TEST(AttackStrategies, WeakenAlongAChainOrAfterTheFirstTarget) {
  struct Case {
    Attack Type;
    CharacteristicValues Values;
    std::vector<int> Damages;
  };
  for (const Case& row : std::vector<Case>{
           {Attack::Chain,
            {{CT::Damage, 100},
             {CT::EnemiesCount, 4},
             {CT::SecondTargetDamagePercent, 0.5f},
             {CT::ThirdTargetDamagePercent, 0.25f}},
            {100, 50, 25, 25}},
           {Attack::FirstSimpleWithAdditional,
            {{CT::Damage, 100}, {CT::EnemiesCount, 3}, {CT::AdditionalDamage, 30}},
            {100, 30, 30}},
       }) {
    CombatBattle battle;
    FourMobs(battle);
    TowerEntity& kind = battle.MakeTower(row.Type, Select::FirstN, row.Values);
    // Both rows ask for the chain look, but only the Chain attack keeps it; the other type must
    // report Simple.
    kind.AttackVisualType = AttackVisualType::ElectricityChain;
    const auto attacks = battle.FireOnce(battle.Own(), battle.PlaceTower(battle.Own(), kind));
    ASSERT_THAT(attacks, SizeIs(1));
    EXPECT_EQ(CombatBattle::DamagesOf(attacks[0]), row.Damages);
    EXPECT_EQ(attacks[0].VisualType, row.Type == Attack::Chain ? AttackVisualType::ElectricityChain
                                                               : AttackVisualType::Simple);
  }
}

TEST(AttackStrategies, GoldPowerGrowsWithTheSidesBattleMoney) {
  CombatBattle battle;
  FourMobs(battle);
  // Half of the side's coins is added to the base damage: 20 + 155 × 0.5 = 97.5 for both targets.
  battle.Coins(battle.Own()) = 155;
  const auto attacks = battle.FireOnce(
      battle.Own(),
      battle.PlaceTower(
          battle.Own(),
          battle.MakeTower(Attack::GoldPower, Select::FirstN,
                           {{CT::Damage, 20}, {CT::EnemiesCount, 2}, {CT::GoldPower, 0.5f}})));
  ASSERT_THAT(attacks, SizeIs(1));
  EXPECT_THAT(CombatBattle::DamagesOf(attacks[0]), ElementsAre(98, 98));  // 97.5 to even
}

TEST(AttackStrategies, DeathKillsOutrightOnlyWhenTheDrawAllows) {
  // Chances of 0 and 1 settle the draw beforehand, so the result doesn't hang on the random seed.
  for (const float chance : {0.0f, 1.0f}) {
    CombatBattle battle;
    FourMobs(battle);
    const auto attacks = battle.FireOnce(
        battle.Own(),
        battle.PlaceTower(
            battle.Own(),
            battle.MakeTower(Attack::Death, Select::FirstN,
                             {{CT::Damage, 40}, {CT::EnemiesCount, 2}, {CT::KillChance, chance}})));
    ASSERT_THAT(attacks, SizeIs(2)) << "one attack per target";
    // A kill is expressed as damage equal to the mob's whole health, 1000; without it the plain 40
    // stands.
    for (const auto& attack : attacks)
      EXPECT_THAT(CombatBattle::DamagesOf(attack), ElementsAre(chance > 0 ? 1000 : 40));
  }
}

// With n = 2 the second and fourth firings deal 10 × 3 = 30, and with n = 3 only the third does.
// An n of 1 boosts nothing, rather than boosting every firing.
TEST(AttackStrategies, EveryNthFiringWithTargetsIsBoosted) {
  for (const auto& [n, boosted] :
       std::vector<std::pair<int, std::vector<bool>>>{{2, {false, true, false, true}},
                                                      {3, {false, false, true, false}},
                                                      {1, {false, false, false, false}}}) {
    CombatBattle battle;
    SpawnedTowerModel& tower = battle.PlaceTower(
        battle.Own(),
        battle.MakeTower(
            Attack::EachNAttack, Select::FirstN,
            {{CT::Damage, 10}, {CT::EachNAttack, float(n)}, {CT::EachNAttackDamageMultiplier, 3}}));
    battle.FireOnce(battle.Own(), tower);  // no target: the count stands
    EXPECT_EQ(tower.AttacksCount, 0);
    // The health is far above the 80 that four firings can add up to here (10 + 30 + 10 + 30), so
    // there is a target for the whole row.
    battle.PlaceMobAt(battle.Own(), 2, 100'000);
    std::vector<bool> seen;
    for (std::size_t i = 0; i < boosted.size(); ++i)
      seen.push_back(CombatBattle::DamagesOf(battle.FireOnce(battle.Own(), tower).at(0))[0] == 30);
    EXPECT_EQ(seen, boosted) << n;
  }
}

TEST(AttackStrategies, TeleportDecidesOnceAndSendsEachTargetAlone) {
  CombatBattle battle;
  const auto mobs = FourMobs(battle);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Own(),
      battle.MakeTower(
          Attack::Teleport, Select::FirstN,
          {{CT::Damage, 10}, {CT::EnemiesCount, 2}, {CT::TeleportChance, 1}, {CT::CellsCount, 2}}));
  const auto attacks = battle.FireOnce(battle.Own(), tower);
  ASSERT_THAT(attacks, SizeIs(2));
  for (const auto& attack : attacks)
    EXPECT_THAT(attack.Damages[0].Effects, ElementsAre(DamageEffect::Teleport));

  // Read after the firing, so the difference checked below covers just the 200 ms of the advance.
  const float before = battle.Progress(battle.Own(), *mobs[0]);
  battle.Advance(200);
  // The mob is sent back 2 cells and walks on about 0.2 in the same 200 ms: from 8 it would end
  // near 6.2.
  EXPECT_NEAR(battle.Progress(battle.Own(), *mobs[0]), before - 2 + 0.2f, 0.05f);
  EXPECT_EQ(mobs[1]->TeleportCellsCount, 2);
  // The third mob is beyond the EnemiesCount of 2, so it isn't sent back.
  EXPECT_EQ(mobs[2]->TeleportCellsCount, 0);
}

TEST(AttackStrategies, FrostCracksAndPoisonTakeHoldWhenTheirDamageLands) {
  CombatBattle battle;
  const auto mobs = FourMobs(battle);
  const TowerEntity& ice =
      battle.MakeTower(Attack::Freeze, Select::FirstN, {{CT::Damage, 10}, {CT::FreezePower, 0.3f}});
  // The 10.4 rounds to 10, which lets one expectation serve all three towers in the loop below.
  const TowerEntity& piercing = battle.MakeTower(
      Attack::ArmorDecrease, Select::FirstN,
      {{CT::Damage, 10.4f}, {CT::ArmorDecrease, 0.5f}, {CT::MaxArmorDecreases, 3}});
  const TowerEntity& poison =
      battle.MakeTower(Attack::Poison, Select::FirstN,
                       {{CT::Damage, 10}, {CT::PoisonDamage, 8}, {CT::Interval, 500}});
  for (const TowerEntity* kind : {&ice, &piercing, &poison}) {
    const auto attacks = battle.FireOnce(battle.Own(), battle.PlaceTower(battle.Own(), *kind));
    ASSERT_THAT(attacks, SizeIs(1));
    EXPECT_THAT(CombatBattle::DamagesOf(attacks[0]), ElementsAre(10));
  }
  EXPECT_TRUE(mobs[0]->Poison.has_value()) << "poisoned as the tower fires";
  // Frost and cracked armour need this step, since they take hold when the damage lands; the
  // poison was already there at firing.
  battle.Advance(200);

  EXPECT_EQ(mobs[0]->FreezeCounter, 1);
  ASSERT_THAT(mobs[0]->SpeedChanges, SizeIs(1));
  // The freeze power is taken off a full speed of 1: 1 - 0.3 = 0.7.
  EXPECT_FLOAT_EQ(mobs[0]->SpeedChanges[0].Speed, 0.7f);
  EXPECT_THAT(mobs[0]->ArmorDecrease.Triggers, SizeIs(1));
  // None of the three towers has an EnemiesCount, and the second mob is left untouched by the
  // frost.
  EXPECT_EQ(mobs[1]->FreezeCounter, 0);

  // The poison ticks every 500 ms, and each tick is cracked by half.
  for (const auto& tower : battle.Own().SpawnedTowers) tower->AttackTime = IntMax;
  // Taken after the towers' own hits have landed and with their next attack put off to IntMax, so
  // that only poison can change the health from here.
  const int health = mobs[0]->Health;
  battle.Advance(1000);
  // A tick of 8 grows by the armour decrease of 0.5 to 12, and 1000 ms holds two ticks.
  EXPECT_EQ(mobs[0]->Health, health - 2 * 12);
}

TEST(AttackStrategies, NeighboursMultiplyOnlyWhenTheSettingsTieThemToTheGroup) {
  // The settings are changed while the battle is being built; this entry is what links the
  // additional percentage to the neighbours' multiplier.
  CombatBattle battle([](GameDataProvider& data) {
    data.Settings.TowerSettings.CharacteristicsAdditionalEffects[CT::AdditionalDamagePercent] =
        TowerEffect::DependentOnNeighbors;
  });
  FourMobs(battle);
  SpawnedTowerModel& tower = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::FirstWithNeighborsMultiplier, Select::FirstN,
                                     {{CT::Damage, 100}, {CT::AdditionalDamagePercent, 0.35f}}));
  EXPECT_THAT(CombatBattle::DamagesOf(battle.FireOnce(battle.Own(), tower).at(0)),
              ElementsAre(100));
  // Set by hand in place of real neighbours. The percentage is multiplied first and then added:
  // 100 × (1 + 0.35 × 2) = 170. Before this, the percentage added nothing.
  tower.CalculatedCharacteristicsMultipliers[TowerEffect::DependentOnNeighbors] = 2;
  EXPECT_THAT(CombatBattle::DamagesOf(battle.FireOnce(battle.Own(), tower).at(0)),
              ElementsAre(170));
}

TEST(AttackStrategies, MinersMinesAndSpikesActWithoutAnyMob) {
  CombatBattle battle;
  const int coins = battle.Coins(battle.Own());
  SpawnedTowerModel& miner = battle.PlaceTower(
      battle.Own(), battle.MakeTower(Attack::Miner, Select::FirstN, {{CT::MineAmount, 5}}));
  // Two firings at 5 coins each make the 10 expected, with no mob on the board.
  battle.FireOnce(battle.Own(), miner);
  battle.FireOnce(battle.Own(), miner);
  EXPECT_EQ(battle.Coins(battle.Own()), coins + 10);

  const TowerEntity& mines =
      battle.MakeTower(Attack::SpawnMine, Select::FirstN, {{CT::MinesCount, 3}, {CT::Damage, 50}});
  const TowerEntity& spikes = battle.MakeTower(
      Attack::SpawnSpikes, Select::FirstN, {{CT::MinesCount, 2}, {CT::AdditionalLifetime, 9000}});
  // Fired from the enemy's side to show that mines and spikes go to the board of the side that
  // fires; the own board must stay empty.
  battle.FireOnce(battle.Enemy(), battle.PlaceTower(battle.Enemy(), mines));
  battle.FireOnce(battle.Enemy(), battle.PlaceTower(battle.Enemy(), spikes));
  ASSERT_THAT(battle.Enemy().Mines, SizeIs(3));
  ASSERT_THAT(battle.Enemy().Spikes, SizeIs(2));
  EXPECT_THAT(battle.Own().Mines, IsEmpty());
  for (const auto& mine : battle.Enemy().Mines) EXPECT_LT(mine->PositionProgress, 0.95f);
  // Lifetime holds a moment in battle time, not a duration, so the 9000 is counted from the spawn
  // time.
  for (const auto& spike : battle.Enemy().Spikes)
    EXPECT_EQ(spike->Lifetime, spike->SpawnTime + 9000);
}

}  // namespace
}  // namespace quarn
