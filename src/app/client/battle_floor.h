#pragma once

#include "app/client/lifecycle_floor.h"
#include "battle/combat/tower_attack_system.h"

namespace quarn {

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
};

}  // namespace quarn
