/*
 * Turns a shot into a ScheduledDamage in a fixed order: base damage, then the crit, then the mob's
 * armour. The first Create reads the tower's characteristics, while the other two start from a
 * number already worked out. The one that takes a Guid finds the tower and hands over to the
 * pointer one, which skips the crit without a tower. The crit draw advances the board's Random, so
 * the number and order of calls matter to later draws.
 */
#include "battle/combat/scheduled_damage_factory.h"

#include <algorithm>

namespace quarn {
namespace {

// A modifier of 0 leaves the damage as it is; 0.25 turns 100 into 125.
int WithArmor(const MobModel& mob, std::int64_t time, int damage) {
  return RoundToInt((mob.ArmorDecrease.GetDecreaseModifier(time) + 1) * static_cast<float>(damage));
}

}  // namespace

// Rewrites `damage` in place on a crit and leaves it alone otherwise, so callers must roll before
// they apply armour.
bool ScheduledDamageFactory::RollCrit(const SpawnedTowerModel& source, BattleContext& board,
                                      int& damage) const {
  const float additional =
      _characteristics.GetOn(&board, source, CharacteristicsType::AdditionalCritChance, 0);
  const bool isCrit = _crits.IsCrit(board.Random, additional);
  if (isCrit) damage = CritService::ApplyCrit(board, damage);
  return isCrit;
}

ScheduledDamage ScheduledDamageFactory::Create(const SpawnedTowerModel& source, const MobModel& mob,
                                               CharacteristicsType damage,
                                               CharacteristicsType modifier, bool killMob,
                                               const DamageEffects& effects) const {
  // The tower's reading board too: nothing here moves the tower.
  BattleContext* board = _characteristics.BoardOf(source);
  // A tower that no board holds is read with the local player's board. Without that one either,
  // the time is 0 and no crit is drawn.
  if (!board) board = _match.GetOwnContext();
  const int now = board ? _time.GetBattleTime(*board) : 0;
  const auto number = [&](CharacteristicsType type, float defaultValue) {
    return _characteristics.GetOn(board, source, type, defaultValue);
  };
  const auto whole = [&](CharacteristicsType type) {
    return _characteristics.GetIntOn(board, source, type, 0);
  };

  // For example, 100 with growth 2, cap 10 and 12,500 ms alive gives 100 + 2 * 10 = 120; 3 stacks
  // of 5 make it 135, and a modifier of 2 makes it 270.
  int value = whole(damage);
  if (const float growth = number(CharacteristicsType::DamageIncreasePerSecond, 0); growth > 0) {
    // Whole seconds only: 2,999 ms count as 2.
    const int secondsAlive = SaturatingSub(now, source.SpawnTime) / 1000;
    const int cap = whole(CharacteristicsType::DamageIncreaseTimeMax);
    value =
        SaturatingAdd(value, RoundToInt(growth * static_cast<float>(std::min(cap, secondsAlive))));
  }
  const int perStack = whole(CharacteristicsType::DamageIncreasePerEnemyStack);
  value = SaturatingAdd(value, SaturatingMul(perStack, source.EnemyStacksCount));
  if (modifier != CharacteristicsType::None)
    value = RoundToInt(number(modifier, 1) * static_cast<float>(value));

  const bool isCrit = board && RollCrit(source, *board, value);
  // A kill passes over both the armour and the crit's raised value.
  const int final = killMob ? mob.Health : WithArmor(mob, now, value);
  return {.Mob = mob.Guid, .Damage = final, .IsCrit = isCrit, .Effects = effects};
}

ScheduledDamage ScheduledDamageFactory::Create(const SpawnedTowerModel* source, const MobModel& mob,
                                               int damage, std::int64_t attackTime,
                                               const DamageEffects& effects) const {
  BattleContext* board = source ? _characteristics.BoardOf(*source) : nullptr;
  if (source && !board) board = _match.GetOwnContext();
  // Must come before the result is built: the roll changes `damage`, which WithArmor then reads.
  const bool isCrit = source && board && RollCrit(*source, *board, damage);
  return {.Mob = mob.Guid,
          .Damage = WithArmor(mob, attackTime, damage),
          .IsCrit = isCrit,
          .Effects = effects};
}

std::optional<ScheduledDamage> ScheduledDamageFactory::Create(const Guid& source,
                                                              const MobModel& mob, int damage,
                                                              std::int64_t attackTime,
                                                              const DamageEffects& effects) const {
  // While the tower stands, the mob isn't looked up; its board matters only once the tower is
  // gone.
  if (const BattleContext* board = _match.FindContextByTower(source)) {
    return Create(FindActor(board->SpawnedTowers, source).get(), mob, damage, attackTime, effects);
  }
  if (!_match.FindContextByMob(mob.Guid)) return std::nullopt;
  return Create(nullptr, mob, damage, attackTime, effects);
}

}  // namespace quarn
