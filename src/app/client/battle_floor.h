#pragma once

#include "app/client/lifecycle_floor.h"
#include "battle/bots/bot_system.h"
#include "battle/combat/tower_attack_system.h"
#include "battle/towers/chameleon_tower_system.h"
#include "battle/towers/tower_neighbors.h"

namespace quarn {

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
  TowersNeighborsSystem Neighbors{Data.Match};
  ChameleonTowerSystem Chameleons{Data.Match, Data.Time, Characteristics, Net.Invoker, Core.Guids};

  // The bot.
  BotActionService BotActions{{Data.Match, Data.Wallets, Commands.PowerUpRules, TowerSpawner,
                               PowerUps, Stacker, Core.Random,
                               Data.Settings.BattleSettings.BaseBattleCurrency}};
  BotActionSystem BotMoves{BotActions};
  BotSystem Bot{Data.Match, Data.Settings.GameSettings, Data.Time, BotActions, BotMoves};

  // Tower combat.
  ScheduledDamageFactory Damages{Data.Match, Characteristics, Commands.Crits, Data.Time};
  ScheduleAttackSystem Attacks{Data.Match, Damages, Net.Invoker};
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
};

}  // namespace quarn
