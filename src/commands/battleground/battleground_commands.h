#pragma once

#include "commands/road/command.h"
#include "data/match/match_context.h"

namespace quarn {

/// Laying and removing mines and spikes.
void AddBattlegroundCommands(RpcCommandProvider& commands, const MatchContextProvider& match);

}  // namespace quarn
