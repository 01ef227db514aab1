#include "app/client/commands_floor.h"

#include "commands/battleground/battleground_commands.h"

namespace quarn {

void CommandsFloor::AddCommands() {
  AddBattlegroundCommands(Provider, Data.Match);
}

}  // namespace quarn
