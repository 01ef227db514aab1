/*
 * Fires towers, with one function per attack type, picked from the table that MakeAttackStrategies
 * builds. The strategies that strike mobs get their targets first, then schedule one attack for
 * all of them or one for each. Miner and the two spawners skip targeting and send commands
 * straight away. No mob loses health here: damages and their effects travel with the scheduled
 * attack until it lands. Draws on the board's random source happen in a fixed order, so moving a
 * call changes later results.
 */
#include "battle/combat/attacks/tower_attack_strategies.h"

#include <utility>

#include "battle/combat/strategy_table.h"
#include "commands/battleground/battleground_records.h"
#include "commands/economy/wallet_records.h"

// Random draws come from the tower's own board, which is seeded: targets first, then a strategy's
// own draws, then each damage's crit. Where mines and spikes go is the device's draw, and travels.

namespace quarn {
namespace {

using CT = CharacteristicsType;
using Hit = ScheduleAttackSystem::Hit;

// Returned by reference so that each draw moves the board's own sequence on. The side's board
// serves only when the tower stands on none, and must exist then.
RandomService& BattleRandom(const AttackRules& rules, const SpawnedTowerModel& tower,
                            bool isEnemy) {
  BattleContext* board = rules.Characteristics.BoardOf(tower);
  return (board ? board : rules.Match.GetSide(isEnemy))->Random;
}

DamageEffects Only(DamageEffect effect) {
  return std::vector{effect};
}

/// All targets in one attack, shown as the tower's kind is.
bool AttackAll(const AttackRules& rules, const SpawnedTowerModel& tower, bool isEnemy,
               int attackTime, const Hit& hit = {}) {
  // False when there are no targets or the side has no board, in which case nothing was scheduled.
  // EachNAttack counts its firings by this result.
  return rules.Attacks.ScheduleAttack(tower, rules.Targets.GetTargets(tower, isEnemy), attackTime,
                                      isEnemy, hit);
}

/// One worked-out number for every target, which each then crits and cracks on its own.
void AttackWithFixedDamage(const AttackRules& rules, const SpawnedTowerModel& tower, bool isEnemy,
                           int attackTime, int damage, const DamageEffects& effects) {
  std::vector<ScheduledDamage> damages;
  for (const auto& mob : rules.Targets.GetTargets(tower, isEnemy))
    damages.push_back(rules.Damages.Create(&tower, *mob, damage, attackTime, effects));
  // With no targets the list is empty and nothing is scheduled. This overload gets damages without
  // their mobs, so it looks each mob up again by Guid.
  rules.Attacks.ScheduleAttack(tower.Guid, damages, attackTime, isEnemy, AttackVisualType::Simple);
}

void Simple(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  AttackAll(rules, tower, isEnemy, attackTime);
}

void FirstSimpleWithAdditional(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy,
                               int attackTime) {
  std::vector<ScheduledDamage> damages;
  for (const auto& mob : rules.Targets.GetTargets(tower, isEnemy)) {
    // An empty list marks the first target, so the order of the targets matters: of three, the
    // first takes Damage and the other two AdditionalDamage.
    const CT damage = damages.empty() ? CT::Damage : CT::AdditionalDamage;
    damages.push_back(rules.Damages.Create(tower, *mob, damage, CT::None, false, {}));
  }
  rules.Attacks.ScheduleAttack(tower.Guid, damages, attackTime, isEnemy, AttackVisualType::Simple);
}

/// Weaker with each link, the third strength holding for every link after.
void Chain(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  constexpr CT Links[] = {CT::None, CT::SecondTargetDamagePercent, CT::ThirdTargetDamagePercent};
  std::vector<ScheduledDamage> damages;
  for (const auto& mob : rules.Targets.GetTargets(tower, isEnemy)) {
    // The number of damages made so far is the link's index. Five targets use entries 0, 1, 2, 2,
    // 2; the cap keeps the index inside the array.
    const CT modifier = Links[std::min<std::size_t>(damages.size(), 2)];
    damages.push_back(rules.Damages.Create(tower, *mob, CT::Damage, modifier, false, {}));
  }
  rules.Attacks.ScheduleAttack(tower.Guid, damages, attackTime, isEnemy,
                               tower.Entity->AttackVisualType);
}

void Poison(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  // Kept in a variable because the hit and the poison must go to the same mobs. Asking twice could
  // draw again and pick others.
  const Actors<MobModel> targets = rules.Targets.GetTargets(tower, isEnemy);
  rules.Attacks.ScheduleAttack(tower, targets, attackTime, isEnemy, {});
  // Poison is sent at firing, not when the hit lands, and counts from the attack time: fired for
  // 5000 with an interval of 1000, it first ticks at 6000.
  for (const auto& mob : targets) rules.Poisons.Poison(tower, *mob, attackTime);
}

/// Pays its side on every firing, mobs or none.
void Miner(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int) {
  // The side is needed for its player, to whom the payment is addressed; without one nothing is
  // paid.
  const BattleContext* side = rules.Match.GetSide(isEnemy);
  if (!side) return;
  TowerGiveBattleItemCommandData give;
  give.TowerGuid = tower.Guid;
  give.ItemId = rules.BattleCurrency.Id;
  give.Amount = rules.Characteristics.GetInt(tower, CT::MineAmount, 0);
  rules.Invoker.Invoke(ForPlayer(side->PlayerId, std::move(give)));
}

/// Each target by itself, and killed outright when the draw allows.
void Death(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  RandomService& random = BattleRandom(rules, tower, isEnemy);
  for (const auto& mob : rules.Targets.GetTargets(tower, isEnemy)) {
    // The draw is made even when the chance is 0, so the sequence moves on alike for any chance.
    // It sits inside the loop: the second target's kill draw comes after the first target's damage
    // has been created, crit included. Drawing for all targets up front would change that order.
    const bool kills = random.NextFloat() < rules.Characteristics.Get(tower, CT::KillChance, 0);
    rules.Attacks.ScheduleAttack(tower, mob.get(), attackTime, isEnemy, {.KillMob = kills});
  }
}

/// Stronger the more battle money its side holds.
void GoldPower(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  // Read once at firing, so money earned or spent while the attack is on its way doesn't change
  // it.
  const int money =
      rules.Wallets.GetAmount(rules.BattleCurrency.Id, rules.Match.LocalPlayerId(), isEnemy);
  // Rounded once, after the sum: a GoldPower of 0.1 with 250 money and a Damage of 20 gives 25 +
  // 20 = 45.
  const int damage =
      RoundToInt(rules.Characteristics.Get(tower, CT::GoldPower, 0) * static_cast<float>(money) +
                 rules.Characteristics.Get(tower, CT::Damage, 0));
  AttackWithFixedDamage(rules, tower, isEnemy, attackTime, damage, {});
}

/// Somewhere short of the path's end.
float PathPlace(const AttackRules& rules) {
  // A draw of 0.8 gives 0.76. It comes from the device's source, so placing things leaves the
  // board's seeded sequence untouched.
  return rules.Random.NextFloat() * 0.95f;
}

void SpawnMine(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int) {
  const int count = rules.Characteristics.GetInt(tower, CT::MinesCount, 1);
  // A count of zero or less lays nothing. Every mine gets its own Guid and its own place.
  for (int mine = 0; mine < count; ++mine) {
    rules.Invoker.Invoke(SpawnMineCommandData{
        .MineGuid = rules.Guids.New(),
        .PositionProgress = PathPlace(rules),
        .Damage = rules.Characteristics.GetInt(tower, CT::Damage, 1),
        .Radius = rules.Characteristics.Get(tower, CT::AoeRange, 1),
        .TriggerRadius = rules.Characteristics.Get(tower, CT::TriggerRadius, 1),
        .IsEnemy = isEnemy,
        .SourceTower = tower.Guid});
  }
}

/// They last from the present battle time, not the attack's.
void SpawnSpikes(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int) {
  const BattleContext* side = rules.Match.GetSide(isEnemy);
  if (!side) return;
  // The side's clock stamps the spikes, which is why this needs a side.
  const int now = rules.Time.GetBattleTime(*side);
  const int count = rules.Characteristics.GetInt(tower, CT::MinesCount, 1);
  for (int spikes = 0; spikes < count; ++spikes) {
    // Lifetime holds the end time, not a length: at 12000 with an AdditionalLifetime of 5000 it is
    // 17000. The saturating sum keeps a huge value from wrapping into the past.
    rules.Invoker.Invoke(SpawnSpikesCommandData{
        .SpikesGuid = rules.Guids.New(),
        .SpawnTime = now,
        .Damage = rules.Characteristics.GetInt(tower, CT::Damage, 1),
        .Radius = rules.Characteristics.Get(tower, CT::AoeRange, 1),
        .PositionProgress = PathPlace(rules),
        .Cooldown = rules.Characteristics.GetInt(tower, CT::Cooldown, 1),
        .Lifetime =
            SaturatingAdd(now, rules.Characteristics.GetInt(tower, CT::AdditionalLifetime, 1)),
        .SourceTower = tower.Guid,
        .IsEnemy = isEnemy});
  }
}

void Freeze(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  // The effect only rides along with the damage; its chance and strength are worked out when the
  // hit lands.
  AttackAll(rules, tower, isEnemy, attackTime, {.Effects = Only(DamageEffect::Freeze)});
}

void FirstWithNeighborsMultiplier(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy,
                                  int attackTime) {
  // The same modifier goes with every target, the first included.
  AttackAll(rules, tower, isEnemy, attackTime, {.Modifier = CT::AdditionalDamagePercent});
}

/// One draw decides for every target of the firing, even when there is none.
void Teleport(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  const Actors<MobModel> targets = rules.Targets.GetTargets(tower, isEnemy);
  // Drawn after targeting and before any damage is created, which keeps the board's order of
  // draws.
  const float draw = BattleRandom(rules, tower, isEnemy).NextFloat();
  // Strictly greater: with a chance of 0.3, a draw of 0.29 teleports and one of 0.3 doesn't.
  const bool teleports = rules.Characteristics.Get(tower, CT::TeleportChance, 0) > draw;
  const Hit hit{.Effects = teleports ? Only(DamageEffect::Teleport) : DamageEffects{}};
  for (const auto& mob : targets)
    rules.Attacks.ScheduleAttack(tower, mob.get(), attackTime, isEnemy, hit);
}

/// Every N-th firing that finds a target is boosted; with N of 1 or less, none is.
void EachNAttack(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy, int attackTime) {
  // Counts the plain attacks between two boosts. With N of 3 it is 2: counts 0 and 1 fire plain,
  // count 2 is boosted and starts again from 0. The 64-bit type keeps the subtraction from
  // overflowing.
  const std::int64_t period =
      std::int64_t{rules.Characteristics.GetInt(tower, CT::EachNAttack, 1)} - 1;
  const int count = tower.AttacksCount;
  // For N of 1 the period is 0, and the check before the remainder prevents a division by zero.
  const bool boosted = count != 0 && period != 0 && count % period == 0;
  const Hit hit{.Modifier = boosted ? CT::EachNAttackDamageMultiplier : CT::None};
  // A firing that schedules nothing leaves the count alone, so a boost that is due waits for the
  // next one that does.
  if (AttackAll(rules, tower, isEnemy, attackTime, hit))
    tower.AttacksCount = boosted ? 0 : SaturatingAdd(count, 1);
}

void ArmorDecrease(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy,
                   int attackTime) {
  // The damage is rounded once here and is the same for all targets; the armour itself is dealt
  // with on landing.
  AttackWithFixedDamage(rules, tower, isEnemy, attackTime,
                        RoundToInt(rules.Characteristics.Get(tower, CT::Damage, 0)),
                        Only(DamageEffect::DecreaseArmor));
}

// Fourteen rows for fifteen slots, None having no row. A new attack type needs a row here and a
// larger AttackStrategies.
constexpr std::pair<TowerAttackType, AttackStrategy> AllStrategies[] = {
    {TowerAttackType::Simple, Simple},
    {TowerAttackType::FirstSimpleWithAdditional, FirstSimpleWithAdditional},
    {TowerAttackType::Chain, Chain},
    {TowerAttackType::Poison, Poison},
    {TowerAttackType::Miner, Miner},
    {TowerAttackType::Death, Death},
    {TowerAttackType::GoldPower, GoldPower},
    {TowerAttackType::SpawnMine, SpawnMine},
    {TowerAttackType::SpawnSpikes, SpawnSpikes},
    {TowerAttackType::Freeze, Freeze},
    {TowerAttackType::FirstWithNeighborsMultiplier, FirstWithNeighborsMultiplier},
    {TowerAttackType::Teleport, Teleport},
    {TowerAttackType::EachNAttack, EachNAttack},
    {TowerAttackType::ArmorDecrease, ArmorDecrease},
};

}  // namespace

AttackStrategies MakeAttackStrategies() {
  return MakeStrategyTable<std::tuple_size_v<AttackStrategies>>(AllStrategies, "attack types");
}

}  // namespace quarn
