#pragma once

#include "commands/profile/progress_ports.h"
#include "commands/road/command.h"
#include "core/log/dev_settings.h"
#include "data/match/match_context.h"
#include "data/player/game_context.h"

namespace quarn {

/// The commands that carry a joined match along: bot, start, segments, pauses, leaving and closing.
void AddMatchCommands(RpcCommandProvider& commands, const GameDataProvider& gameData,
                      MatchContextProvider& match, PrivateOnlineContext& account,
                      IAnalyticsRpcSystem& analytics, const DevSettings& dev);

}  // namespace quarn
