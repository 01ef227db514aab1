#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"

namespace quarn {

/// Switches that change start-up and battles for development. All are off for players.
struct DevSettings {
  bool OfflineMode = false;  // no room service: every battle is against the bot, at once
  bool DisableEnemySpawn = false;
  bool DisablePlayerSpawn = false;
  bool ResetPlayerGuid = false;
  bool OpenAllTowers = false;
  bool LogCommands = false;
  bool LogCommandsWithDetails = false;
  int AdditionalHardMoney = 0;
  bool SkipBattleTutorial = false;
  bool SkipMenuTutorial = false;
  bool BotCommandsOnline = false;  // a battle against the bot still goes through the room
  bool Helpers = false;  // the developers' panel in the menus, which hands out loot for free

  QUARN_FIELDS(OfflineMode, DisableEnemySpawn, DisablePlayerSpawn, ResetPlayerGuid, OpenAllTowers,
               LogCommands, LogCommandsWithDetails, AdditionalHardMoney, SkipBattleTutorial,
               SkipMenuTutorial, BotCommandsOnline, Helpers)
};

/// Sets a switch for each "NAME" or "NAME=VALUE", where a flag's value is "true" or "false". Throws
/// `std::invalid_argument`, with a message for the user, on an unknown name or an unfit value.
DevSettings ParseDevSettings(const std::vector<std::string>& switches);

}  // namespace quarn
