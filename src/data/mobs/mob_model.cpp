/*
 * Creates mobs and totals the timed entries recorded on them. A new mob's health comes from the
 * spawn's override or else from the table. The totals are worked out afresh on each call from the
 * entries' times, so asking for one changes nothing.
 */
#include "data/mobs/mob_model.h"

#include <algorithm>

#include "core/log/log.h"

namespace quarn {
namespace {

const int* FindHealth(const MobsHpSettingsEntity& table, int level, MobType type) {
  // The last wave segment repeats for ever while its index grows, so the last row does too.
  const auto highest = std::ranges::max_element(table.Settings, {}, &MobHpSettingEntity::Level);
  // With rows up to level 40, level 55 reads row 40. A gap below the highest row isn't filled: it
  // gives null.
  if (highest != table.Settings.end()) level = std::min(level, highest->Level);

  const auto* row = FindBy(table.Settings, &MobHpSettingEntity::Level, level);
  return row ? Find(row->HealthMap, type) : nullptr;
}

}  // namespace

float ArmorDecrease::GetDecreaseModifier(std::int64_t battleTime) const {
  float sum = 0;
  for (const ArmorDecreaseTrigger& trigger : Triggers) {
    // With 0.25 from 1000 and 0.5 from 3000, time 2000 gives 0.25 and time 3000 gives 0.75.
    if (trigger.BattleTime <= battleTime) sum += trigger.DecreaseValue;
  }
  return sum;
}

int MobModel::DamageOnItsWay(int battleTime) const {
  int sum = 0;
  for (const Damage& hit : DamagesOnTheirWay) {
    // At 25000 a hit aimed at 15000 still counts, and one aimed at 14999 doesn't.
    if (battleTime - hit.Time <= LostAfterMs) sum = SaturatingAdd(sum, hit.Value);
  }
  return sum;
}

void MobModel::ForgetDamageOnItsWay(int damage) {
  // Entries are matched by value alone and one is erased, so of two hits of 50 the later in the
  // list stays counted.
  const auto aimed = std::ranges::find(DamagesOnTheirWay, damage, &Damage::Value);
  if (aimed != DamagesOnTheirWay.end()) DamagesOnTheirWay.erase(aimed);
}

std::shared_ptr<MobModel> CreateMob(const MobsHpSettingsEntity& healthTable,
                                    const MobEntity& entity, const MobSpawn& spawn) {
  const int* health = spawn.OverrideHealth > 0 ? &spawn.OverrideHealth
                                               : FindHealth(healthTable, spawn.Level, entity.Type);
  if (!health) {
    Log::Error("Unable to find mob Health for level {}", spawn.Level);
    return nullptr;
  }

  auto mob = std::make_shared<MobModel>();
  mob->Guid = spawn.Guid;
  mob->PrefabAddress = "Prefabs/Mob";
  mob->Entity = &entity;
  mob->MaxHealth = mob->Health = *health;
  mob->SpawnBattleTime = spawn.StartBattleTime;
  mob->ZOffset = spawn.ZOffset;
  return mob;
}

}  // namespace quarn
