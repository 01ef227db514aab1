/*
 * Builds the systems of a battle and wires them to each other and to the shared core, data,
 * command, network and state floors. Towers, poison, mines and spikes all deal damage through one
 * pair of objects, which creates the damage and schedules it as attacks. Nothing here runs by
 * itself: Client adds the updates to its frame and fixed loops and registers some systems as
 * command handlers. Members are made from top to bottom, so a system has to stand below those it
 * is given.
 */
#pragma once

#include <array>
#include <vector>

#include "app/client/lifecycle_floor.h"
#include "battle/battleground/battleground_systems.h"
#include "battle/bots/bot_system.h"
#include "battle/combat/tower_attack_system.h"
#include "battle/mobs/mob_movement_system.h"
#include "battle/simulation/headless_actors.h"
#include "battle/towers/chameleon_tower_system.h"
#include "battle/towers/tower_neighbors.h"
#include "battle/waves/mobs_skills_system.h"
#include "battle/waves/spawn_wave_segment_system.h"

namespace quarn {

/// Mines and spikes land their damage as attacks of the towers that laid them.
class BattlegroundAttacks final : public IBattlegroundAttacks {
 public:
  // Keeps only references, so both systems must outlive this object; in BattleFloor they are
  // declared above it and so destroyed after it.
  BattlegroundAttacks(const ScheduledDamageFactory& damages, const ScheduleAttackSystem& attacks)
      : _damages(damages), _attacks(attacks) {}

  // An empty result goes back to the caller as it is, so check it before scheduling the damage.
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

// An aggregate: the braces that make it must give the five floors in this order, and the rest is
// built from them. A copy's GroundAttacks and Skills would still point into the old object.
struct BattleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;

  LifecycleFloor Lifecycle{Core, Data, Commands, Net, State};

  // Towers on a board: what the player's buttons and the bot call.
  TowerCharacteristicsService Characteristics{Commands.Characteristics, Data.Match};
  StackTowersTutorialService StackTutorial{Data.Match, Data.Settings.TutorialSettings};
  PowerUpTowerTutorialService PowerUpTutorial{Data.Match, Commands.PowerUpRules};
  SpawnTowerSystem TowerSpawner{Data.Match,  Commands.TowerPlacement, Net.Invoker,
                                Core.Random, Core.NewSeed(),          Core.Guids};
  StackTowersService StackRules{Data.Match, StackTutorial};
  StackTowersSystem Stacker{Data.Match, StackRules, Net.Invoker, Core.Guids};
  PowerUpTowerSystem PowerUps{Data.Match, Commands.PowerUpRules, PowerUpTutorial, Net.Invoker};
  // Client registers this one on Commands.Sync, not on Commands.Completed like the other battle
  // handlers.
  TowersNeighborsSystem Neighbors{Data.Match};
  ChameleonTowerSystem Chameleons{Data.Match, Data.Time, Characteristics, Net.Invoker, Core.Guids};

  // The bot.
  BotActionService BotActions{{Data.Match, Data.Wallets, Commands.PowerUpRules, TowerSpawner,
                               PowerUps, Stacker, Core.Random,
                               Data.Settings.BattleSettings.BaseBattleCurrency}};
  BotActionSystem BotMoves{BotActions};
  // Client adds its update last of the twelve fixed ones, so it runs first in the game, which goes
  // from the bottom up, and last in the simulator.
  BotSystem Bot{Data.Match, Data.Settings.GameSettings, Data.Time, BotActions, BotMoves};

  // Tower combat.
  ScheduledDamageFactory Damages{Data.Match, Characteristics, Commands.Crits, Data.Time};
  ScheduleAttackSystem Attacks{Data.Match, Data.Time, Damages, Net.Invoker};
  TowerTargetService Targets{Data.Match, Data.Time, Commands.Mobs, Commands.MobMovement,
                             Characteristics};
  DamageEffectsSystem DamageEffects{
      {Data.Match, Characteristics, Commands.MobMovement, Net.Invoker, Core.Random}};
  PoisonMobSystem Poisons{Data.Match, Characteristics, Net.Invoker};
  PoisonUpdateSystem PoisonTicks{Data.Match, Data.Time, Commands.Mobs, Damages, Attacks};
  AttackHandleSystem AttackHandler{Commands.Mobs};
  HitMobSystem Hits{Data.Match, Data.Time, Net.Invoker, Core.Guids, AttackHandler, DamageEffects};
  TowerAttackSystem TowerAttacks{
      {Data.Match, Data.Time, Characteristics, Targets, Damages, Attacks, Poisons, Data.Wallets,
       Net.Invoker, Core.Random, Core.Guids, Data.Settings.BattleSettings.BaseBattleCurrency},
      Hits};
  // Waves, bosses and the mobs' walk.
  SpawnWaveSegmentSystem Waves{{Data.Settings.WavesSettings, Data.Match, Data.Time, Net.Invoker,
                                Core.Guids, Core.Random, Core.Setup.Dev, Net.RoomChannel},
                               Commands.Sync.Stream()};
  MobSkillPorts SkillPorts{Data.GameData, Data.Match, Net.Invoker, Core.Guids};
  CustomSpawnMobsSkillSystem SpawnerSkill{SkillPorts};
  CustomShuffleMobSkillSystem ShufflerSkill{SkillPorts};
  CustomStackMobSkillSystem StackerSkill{SkillPorts};
  // The size must match the list: with a 4 here and three skills, the last pointer would be null.
  std::array<CustomCooldownMobSkillSystemBase*, 3> Skills{&SpawnerSkill, &ShufflerSkill,
                                                          &StackerSkill};
  MobsSkillsSystem MobsSkills{Skills, Data.Match, Data.Time};
  HitPlayerSystem HitPlayer{Net.Invoker};
  std::vector<IMobPresenter*> MobPresenters;        // none until there is a battle scene: headless
  // Its update is added after that of TowerAttacks, so the game runs it before the towers in a
  // frame and the simulator after them.
  HeadlessActorsSystem HeadlessActors{Data.Match};  // until a battle scene turns it off
  // Not the same object as Commands.MobMovement, which it is given and which Targets,
  // DamageEffects and GroundPorts also use.
  MobMovementSystem MobMovement{MobPresenters, Data.Match, Commands.MobMovement,
                                Data.Time,     HitPlayer,  Net.RoomChannel};

  // Mines and spikes.
  BattlegroundAttacks GroundAttacks{Damages, Attacks};
  BattlegroundPorts GroundPorts{Data.Match, Commands.Mobs, Commands.MobMovement,
                                Data.Time,  Net.Invoker,   GroundAttacks};
  // Shares GroundPorts with Spikes, so both reach the towers' damage through GroundAttacks.
  MineSystem Mines{GroundPorts};
  SpikesSystem Spikes{GroundPorts};
};

}  // namespace quarn
