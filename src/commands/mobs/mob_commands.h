#pragma once

#include "commands/mobs/kill_mob_rpc_system.h"
#include "commands/road/command.h"

namespace quarn {

/// What the mob commands stand on.
struct MobRules {
  MatchContextProvider& Match;
  const Repository<MobEntity>& Mobs;
  const SpawnMobRpcSystem& Spawner;
  const KillMobRpcSystem& Killer;
  const MobMovementRpcService& Movement;
};

/// A mob's life: entering a board, being hit, and dying or getting through.
void AddMobCommands(RpcCommandProvider& commands, const MobRules& rules);

}  // namespace quarn
