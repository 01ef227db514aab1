#pragma once

#include "commands/economy/loot_rpc_system.h"
#include "commands/profile/progress_ports.h"
#include "commands/road/command.h"

namespace quarn {

/// The commands that book a battle's outcome on the local player's profile.
void AddResultCommands(RpcCommandProvider& commands, GameContext& game, MatchContextProvider& match,
                       const LootFactory& lootFactory, const LootRpcSystem& loot,
                       IQuestUpdateRpcSystem& quests, IAnalyticsRpcSystem& analytics);

}  // namespace quarn
