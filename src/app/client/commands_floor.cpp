/*
 * Registers the commands that the game's rules answer with the floor's single provider, one call
 * per family. Each call passes the records that the commands work on and the rule systems that
 * carry them out, all of them members of this floor or of the floors below it. The net floor's
 * channels and invoker look at the same provider, and the meta floor later adds its own families
 * to it.
 */
#include "app/client/commands_floor.h"

#include "commands/battleground/battleground_commands.h"
#include "commands/economy/economy_commands.h"
#include "commands/match/join_commands.h"
#include "commands/match/match_commands.h"
#include "commands/match/result_commands.h"
#include "commands/mobs/mob_commands.h"
#include "commands/mobs/mob_effect_commands.h"
#include "commands/towers/schedule_attack_command.h"
#include "commands/towers/tower_commands.h"

namespace quarn {

void CommandsFloor::AddCommands() {
  AddWalletCommands(Provider, Data.GameData.Items, Wallet);
  AddLootCommands(Provider, Data.GameData.Loots, Data.Account.CallbackContext, Loot);
  AddMobCommands(Provider, {Data.Match, Data.GameData.Mobs, MobSpawner, MobKiller, MobMovement});
  AddMobEffectCommands(Provider, Data.Match, Data.Settings.MobsSpeedSettings);
  AddTowerCommands(Provider, {Data.Match, Data.GameData.Towers, Data.Settings.BattleSettings,
                              Wallet, TowerPlacement, TowerSpawner, Buffs, PowerUps, StackHealing});
  AddJoinCommands(Provider, {Data.GameData, Data.Game.Online, Data.Match, Data.Time, Data.Maps,
                             Core.Random, Core.Guids, Core.Setup.Dev});
  AddMatchCommands(Provider, Data.GameData, Data.Match, Data.Account, Analytics, Core.Setup.Dev);
  // `Data.Loot` is the factory and plain `Loot` is this floor's rule system, so the two can't be
  // swapped.
  AddResultCommands(Provider, Data.Game, Data.Match, Data.Loot, Loot, QuestUpdates, Analytics);
  AddBattlegroundCommands(Provider, Data.Match);
  AddScheduleAttackCommand(Provider, Data.Match);
}

}  // namespace quarn
