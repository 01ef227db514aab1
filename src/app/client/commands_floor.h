/*
 * Builds the rules that commands run on, together with the parts that the net floor uses to run
 * and report them. Its members are made in the order they are declared, so a system must stand
 * below the ones it takes: movement, then mobs, then the spawner, then the killer. The provider is
 * empty until `AddCommands` is called. Later floors listen to `Sync` and `Received` for what went
 * through.
 */
#pragma once

#include "app/client/data_floor.h"
#include "commands/economy/loot_rpc_system.h"
#include "commands/mobs/kill_mob_rpc_system.h"
#include "commands/mobs/spawned_mob_rpc_service.h"
#include "commands/profile/progress_ports.h"
#include "commands/road/channels.h"
#include "commands/road/dispatch.h"
#include "commands/road/run_command_system.h"
#include "commands/towers/power_ups.h"
#include "commands/towers/tower_rules.h"

namespace quarn {

struct CommandsFloor {
  CoreFloor& Core;
  DataFloor& Data;
  // The client passes its relays for these two ports. A system made here may keep the reference,
  // but a call made before the client wires the relay is only logged and dropped.
  IAnalyticsRpcSystem& Analytics;
  IQuestUpdateRpcSystem& QuestUpdates;

  // The road.
  RpcCommandProvider Provider;
  RunCommandSystem Runner{Data.Match, Core.Setup.Dev};
  ReceivedCommandHandleSystem Completed;
  ReceiveCommandStreamSystem Received;
  SyncSystem Sync;
  RoomConnectionInfoSystem Connection;

  // Rules of the economy.
  WalletRpcSystem Wallet{Data.GameData.Items, Data.Wallets, Analytics};
  ExpPlayerRpcSystem Experience{Data.Settings.PlayerSettings.PlayerLevelsSettings, Data.Profile,
                                Analytics};
  ExpTowerRpcSystem Cards{Data.Settings.TowerSettings, Data.Game.Online, Data.Wallets, Analytics};
  // Stands below `Experience`, `Cards` and `Wallet` because it takes all three.
  LootRpcSystem Loot{Data.Game.Online, Data.Loot, Experience, Cards, Wallet};

  // Rules of mobs and waves.
  MobMovementRpcService MobMovement{Data.Settings.MobsSpeedSettings, Data.Time};
  SpawnedMobRpcService Mobs{Data.Match, MobMovement};
  SpawnMobRpcSystem MobSpawner{Data.Match, Mobs, Data.Settings, Core.Random};
  KillMobRpcSystem MobKiller{Data.Match, Data.GameData, Loot, MobSpawner};

  // Rules of towers.
  TowerCharacteristicsRpcService Characteristics{Data.Settings.TowerSettings, Data.Account};
  TowerBuffRpcSystem Buffs{Characteristics, Data.Match};
  SpawnTowerRpcService TowerPlacement{Data.GameData.Towers, Data.Wallets,
                                      Data.Settings.BattleSettings};
  SpawnTowerRpcSystem TowerSpawner{Data.GameData.Towers, Buffs, Characteristics};
  // The checks and the system that applies them are separate objects, and `PowerUps` takes this
  // one, so it has to come first.
  PowerUpTowerRpcService PowerUpRules{Data.Match, Data.Wallets, Data.Settings.BattleSettings};
  PowerUpTowerRpcSystem PowerUps{PowerUpRules, Data.Match, Wallet, Data.Settings.BattleSettings};
  StackTowersHealingRpcSystem StackHealing{Characteristics, Data.Match, Mobs};
  CritService Crits{Data.Settings.TowerSettings};

  /// Fills `Provider` with this floor's commands.
  void AddCommands();
};

}  // namespace quarn
