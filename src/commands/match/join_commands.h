#pragma once

#include "commands/road/command.h"
#include "core/log/dev_settings.h"
#include "data/game_data/map_repository.h"
#include "data/match/match_context.h"
#include "data/match/time_provider.h"
#include "data/player/game_context.h"

namespace quarn {

/// What seating a participant takes.
struct JoinTools {
  const GameDataProvider& GameData;
  const OnlineContext& Player;
  MatchContextProvider& Match;
  const ITimeProvider& Time;
  MapRepository& Maps;
  RandomService& Random;
  GuidSource& Guids;
  const DevSettings& Dev;
};

/// The two commands that bring a match into being: a player's join, and the lone tutorial battle.
void AddJoinCommands(RpcCommandProvider& commands, const JoinTools& tools);

/// The crit a player joins a battle with, which a bot facing the player shares.
struct JoinCrit {
  float Chance = 0;
  float Power = 0;
};
JoinCrit GetJoinCrit(const GameDataProvider& gameData, const PrivateOnlineContext& account);

/// A made-up profile for a bot, near the player's own.
PlayerInfo GetBotPlayerInfo(const GameDataProvider& gameData, int playerLevel,
                            RandomService& random);

}  // namespace quarn
