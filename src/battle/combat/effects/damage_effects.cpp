/*
 * Carries out the effects that a damage brings along when it lands on a mob. ApplyEffects walks
 * the list and picks each rule from a table by its kind; the rule reads the tower's
 * characteristics, decides whether it applies and sends a command. The rules take the mob as const
 * and leave any change to that command. GetFreezeCounter stands apart and works from the mob's
 * recorded speed changes.
 */
#include "battle/combat/effects/damage_effects.h"

#include <utility>

#include "battle/combat/strategy_table.h"
#include "commands/mobs/mob_records.h"
#include "core/log/log.h"

namespace quarn {
namespace {

using CT = CharacteristicsType;

void DecreaseArmor(const EffectRules& rules, const SpawnedTowerModel& source, const MobModel& mob,
                   int battleTime) {
  const float value = rules.Characteristics.Get(source, CT::ArmorDecrease, 0);
  const int max = rules.Characteristics.GetInt(source, CT::MaxArmorDecreases, 0);
  // A tower without MaxArmorDecreases has a limit of 0 and so never cracks armour. The limit also
  // travels in the command.
  if (Count(mob.ArmorDecrease.Triggers) >= max) return;
  rules.Invoker.Invoke(ArmorDecreaseCommandData{
      .Mob = mob.Guid, .DecreaseValue = value, .Time = battleTime, .MaxDecreases = max});
}

/// Each lasting freeze of a kind bites harder than the one before.
void Freeze(const EffectRules& rules, const SpawnedTowerModel& source, const MobModel& mob,
            int battleTime) {
  const float power = rules.Characteristics.Get(source, CT::FreezePower, 0);
  const int towerMax = rules.Characteristics.GetInt(source, CT::MaxFreezes, 0);
  const int chance = rules.Characteristics.GetInt(source, CT::FreezeChance, 0);
  const int duration = rules.Characteristics.GetInt(source, CT::FreezeDuration, 0);
  // Only a chance from 1 to 99 is drawn for; any other value goes straight on to the freeze.
  if (chance > 0 && chance < 100 && rules.Random.Range(0, 100) > chance) return;

  // With a power of 0.2, a counter of 0 gives 0.8 and a counter of 2 gives 0.4. From a counter of
  // 4 on the speed stays at 0 instead of turning negative.
  const float speedMod =
      std::max(1 - power * static_cast<float>(SaturatingAdd(mob.FreezeCounter, 1)), 0.0f);
  // An EndTime of 0 stands for a freeze without a duration.
  rules.Invoker.Invoke(
      FreezeMobCommandData{.Mob = mob.Guid,
                           .StartTime = battleTime,
                           .EndTime = duration > 0 ? SaturatingAdd(battleTime, duration) : 0,
                           .SpeedMod = speedMod,
                           .TowerMaxFreezes = towerMax,
                           .FreezeType = source.Entity->FreezeType});
}

/// Back by the tower's cells, or to the path's start when it names none.
void Teleport(const EffectRules& rules, const SpawnedTowerModel& source, const MobModel& mob, int) {
  // The owner's board is tried first, then the one the tower stands on; the mob's cell is worked
  // out on that board and the command goes to its player.
  const BattleContext* board = rules.Match.GetBattleContext(source.OwnerId);
  if (!board) board = rules.Characteristics.BoardOf(source);
  if (!board) return;
  const PathCell cell = rules.Movement.GetCell(*board, mob);
  // The mob's own cell index is the fallback: a mob in cell 7 is sent 7.
  const int cells = rules.Characteristics.GetInt(source, CT::CellsCount, cell.Index);
  rules.Invoker.Invoke(ForPlayer(board->PlayerId, ResetMobPositionCommandData{
                                                      .MobGuid = mob.Guid,
                                                      .OwnerGuid = board->PlayerId,
                                                      .CellIndex = cells,
                                                      .NextCellMoveProgress = cell.Progress,
                                                  }));
}

constexpr std::pair<DamageEffect, DamageEffectsSystem::Effect> AllEffects[] = {
    {DamageEffect::Teleport, Teleport},
    {DamageEffect::Freeze, Freeze},
    {DamageEffect::DecreaseArmor, DecreaseArmor},
};

}  // namespace

// The rules are copied, but they hold references, so the services behind them must outlive this
// system.
DamageEffectsSystem::DamageEffectsSystem(const EffectRules& rules)
    : _rules(rules), _effects(MakeStrategyTable<3>(AllEffects, "damage effects")) {}

void DamageEffectsSystem::ApplyEffects(const SpawnedTowerModel& source, const MobModel& mob,
                                       int battleTime,
                                       std::span<const DamageEffect> effects) const {
  for (const DamageEffect type : effects) {
    // A kind without a rule is logged and skipped, and the effects after it still run.
    if (const Effect effect = StrategyFor(_effects, type)) {
      effect(_rules, source, mob, battleTime);
    } else {
      Log::Error("[Combat] No rule for damage effect {}", static_cast<int>(type));
    }
  }
}

int GetFreezeCounter(const MobModel& mob, int battleTime, FreezeType freezeType) {
  int count = 0;
  for (const ChangeSpeedTriggerModel& change : mob.SpeedChanges) {
    // Changes that start later don't count yet: an end recorded for 8000 is ignored at 7000, so
    // that freeze still holds.
    if (change.FreezeType != freezeType || change.StartTime > battleTime) continue;
    // An end cancels its start: three starts and one end, all in the past, leave 2.
    count += change.Type == ChangeSpeedType::FiniteEnd ? -1 : 1;
  }
  return count;
}

}  // namespace quarn
