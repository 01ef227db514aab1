#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/localization/localization_manager.h"

namespace quarn {

/// Why the game can't go on, as the player reads it: a title and a message.
struct PlayerNotice {
  std::string Title;
  std::string Message;
};

/// `text` with `with` in place of its {0}.
std::string WithArgument(std::string text, std::string_view with);

// In the texts' language; `why` and `fault` are the system's own words, as they came.
PlayerNotice NowhereToKeepTheGame(const LocalizationManager& texts, const std::string& why);
PlayerNotice SecondCopy(const LocalizationManager& texts, const std::filesystem::path& dataFolder);
PlayerNotice UnwritableDataFolder(const LocalizationManager& texts,
                                  const std::filesystem::path& dataFolder);
PlayerNotice UnreadableGameData(const LocalizationManager& texts, const std::string& fault);

}  // namespace quarn
