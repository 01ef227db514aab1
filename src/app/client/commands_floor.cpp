#include "app/client/commands_floor.h"

#include "commands/battleground/battleground_commands.h"
#include "commands/economy/economy_commands.h"

namespace quarn {

void CommandsFloor::AddCommands() {
  AddWalletCommands(Provider, Data.GameData.Items, Wallet);
  AddLootCommands(Provider, Data.GameData.Loots, Data.Account.CallbackContext, Loot);
  AddBattlegroundCommands(Provider, Data.Match);
}

}  // namespace quarn
