#pragma once

#include <array>
#include <vector>

#include "app/client/lifecycle_floor.h"
#include "battle/battleground/battleground_systems.h"
#include "battle/combat/tower_attack_system.h"
#include "battle/mobs/mob_movement_system.h"
#include "battle/waves/mobs_skills_system.h"
#include "battle/waves/spawn_wave_segment_system.h"

namespace quarn {

/// Mines and spikes land their damage as attacks of the towers that laid them.
class BattlegroundAttacks final : public IBattlegroundAttacks {
 public:
  BattlegroundAttacks(const ScheduledDamageFactory& damages, const ScheduleAttackSystem& attacks)
      : _damages(damages), _attacks(attacks) {}

  std::optional<ScheduledDamage> CreateDamage(const Guid& source, const MobModel& mob, int damage,
                                              std::int64_t attackTime) const override {
    return _damages.Create(source, mob, damage, attackTime, {});
  }

  void ScheduleAttack(const Guid& source, std::span<const ScheduledDamage> damages,
                      int scheduledTime, bool isEnemy, AttackVisualType visualType,
                      float additionalProgress) const override {
    _attacks.ScheduleAttack(source, damages, scheduledTime, isEnemy, visualType,
                            additionalProgress);
  }

 private:
  const ScheduledDamageFactory& _damages;
  const ScheduleAttackSystem& _attacks;
};

struct BattleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;

  LifecycleFloor Lifecycle{Core, Data, Commands, Net, State};

  // Tower combat.
  TowerStats Stats{Data.Match, Data.Settings.TowerSettings};
  ScheduledDamageFactory Damages{Data.Match, Stats, Data.Time};
  ScheduleAttackSystem Attacks{Data.Match, Damages, Net.Invoker};
  TowerTargetService Targets{Data.Match, Data.Time, Commands.Mobs, Commands.MobMovement, Stats};
  DamageEffectsSystem DamageEffects{
      {Data.Match, Stats, Commands.MobMovement, Net.Invoker, Core.Random}};
  PoisonMobSystem Poisons{Data.Match, Stats, Net.Invoker};
  PoisonUpdateSystem PoisonTicks{Data.Match, Data.Time, Commands.Mobs, Damages, Attacks};
  AttackHandleSystem AttackHandler{Commands.Mobs};
  HitMobSystem Hits{Data.Match, Data.Time, Net.Invoker, Core.Guids, AttackHandler, DamageEffects};
  TowerAttackSystem TowerAttacks{
      {Data.Match, Data.Time, Stats, Targets, Damages, Attacks, Poisons, Data.Wallets, Net.Invoker,
       Core.Random, Core.Guids, Data.Settings.BattleSettings.BaseBattleCurrency},
      Hits};
  // Waves, bosses and the mobs' walk.
  SpawnWaveSegmentSystem Waves{{Data.Settings.WavesSettings, Data.Match, Data.Time, Net.Invoker,
                                Core.Guids, Core.Random, Core.Setup.Dev},
                               Commands.Sync.Stream()};
  MobSkillPorts SkillPorts{Data.GameData, Data.Match, Net.Invoker, Core.Guids};
  CustomSpawnMobsSkillSystem SpawnerSkill{SkillPorts};
  CustomShuffleMobSkillSystem ShufflerSkill{SkillPorts};
  CustomStackMobSkillSystem StackerSkill{SkillPorts};
  std::array<CustomCooldownMobSkillSystemBase*, 3> Skills{&SpawnerSkill, &ShufflerSkill,
                                                          &StackerSkill};
  MobsSkillsSystem MobsSkills{Skills, Data.Match, Data.Time};
  HitPlayerSystem HitPlayer{Net.Invoker};
  std::vector<IMobPresenter*> MobPresenters;  // none until there is a battle scene: headless
  MobMovementSystem MobMovement{MobPresenters, Data.Match, Commands.MobMovement, Data.Time,
                                HitPlayer};

  // Mines and spikes.
  BattlegroundAttacks GroundAttacks{Damages, Attacks};
  BattlegroundPorts GroundPorts{Data.Match, Commands.Mobs, Commands.MobMovement,
                                Data.Time,  Net.Invoker,   GroundAttacks};
  MineSystem Mines{GroundPorts};
  SpikesSystem Spikes{GroundPorts};
};

}  // namespace quarn
