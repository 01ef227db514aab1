#include "app/client/commands_floor.h"

#include "commands/battleground/battleground_commands.h"
#include "commands/economy/economy_commands.h"
#include "commands/mobs/mob_commands.h"
#include "commands/mobs/mob_effect_commands.h"

namespace quarn {

void CommandsFloor::AddCommands() {
  AddWalletCommands(Provider, Data.GameData.Items, Wallet);
  AddLootCommands(Provider, Data.GameData.Loots, Data.Account.CallbackContext, Loot);
  AddMobCommands(Provider, {Data.Match, Data.GameData.Mobs, MobSpawner, MobKiller});
  AddMobEffectCommands(Provider, Data.Match, Data.Settings.MobsSpeedSettings);
  AddBattlegroundCommands(Provider, Data.Match);
}

}  // namespace quarn
