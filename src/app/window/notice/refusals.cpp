#include "app/window/notice/refusals.h"

#include <fmt/core.h>

namespace quarn {

PlayerNotice NowhereToKeepTheGame(const std::string& why) {
  return {"Brindlemoor has nowhere to keep your game", why};
}

PlayerNotice SecondCopy(const std::filesystem::path& dataFolder) {
  return {"Brindlemoor is open already",
          fmt::format("Another copy of the game is playing from {}. Close it first, or start this "
                      "one with --data-dir and a folder of its own.",
                      dataFolder.string())};
}

PlayerNotice UnwritableDataFolder(const std::filesystem::path& dataFolder) {
  return {"Brindlemoor can't keep your game",
          fmt::format("The game can't write in {}. Start it with --data-dir and a folder it can "
                      "write in.",
                      dataFolder.string())};
}

PlayerNotice UnreadableGameData(const std::string& fault) {
  return {"The game's data can't be read",
          fmt::format("Reinstalling Brindlemoor should mend this. What is wrong: {}", fault)};
}

}  // namespace quarn
