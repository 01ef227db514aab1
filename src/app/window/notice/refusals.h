#pragma once

#include <filesystem>
#include <string>

namespace quarn {

/// Why the game can't go on, as the player reads it: a title and a message.
struct PlayerNotice {
  std::string Title;
  std::string Message;
};

PlayerNotice NowhereToKeepTheGame(const std::string& why);
PlayerNotice SecondCopy(const std::filesystem::path& dataFolder);
PlayerNotice UnwritableDataFolder(const std::filesystem::path& dataFolder);
PlayerNotice UnreadableGameData(const std::string& fault);

}  // namespace quarn
