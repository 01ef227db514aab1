#pragma once

#include "commands/road/command.h"
#include "data/player/game_context.h"

namespace quarn {

/// Adds the command that counts one more run of a limited action.
void AddLimitedActionCommands(RpcCommandProvider& provider, OfflineContext& offline);

}  // namespace quarn
