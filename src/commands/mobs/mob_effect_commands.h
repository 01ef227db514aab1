#pragma once

#include "commands/road/command.h"
#include "data/match/match_context.h"

namespace quarn {

/// What an attack leaves on a mob: poison, frost, cracked armour, a teleport, a respite.
void AddMobEffectCommands(RpcCommandProvider& commands, const MatchContextProvider& match,
                          const MobsSpeedSettingsEntity& speeds);

}  // namespace quarn
