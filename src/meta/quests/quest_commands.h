#pragma once

#include "commands/road/command.h"
#include "meta/quests/quest_rpc_service.h"

namespace quarn {

/// Rerolling a quest, drawing a new set, and taking a quest's reward.
void AddQuestCommands(RpcCommandProvider& commands, const QuestPorts& ports,
                      const QuestRpcService& service, const QuestRpcSystem& system);

}  // namespace quarn
