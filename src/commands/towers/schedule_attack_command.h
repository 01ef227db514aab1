#pragma once

#include "commands/road/command.h"
#include "data/match/match_context.h"

namespace quarn {

/// Files an attack on its owner's board, where the attack loop lands it when its time comes.
void AddScheduleAttackCommand(RpcCommandProvider& commands, const MatchContextProvider& match);

}  // namespace quarn
