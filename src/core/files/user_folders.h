#pragma once

#include <filesystem>

namespace quarn {

/// Where the game keeps what it writes. A folder is made when its first file is written.
struct UserFolders {
  std::filesystem::path Data;    // the save
  std::filesystem::path State;   // logs and reports
  std::filesystem::path Config;  // preferences
  std::filesystem::path Cache;   // what the game can make again: pictures drawn ahead
};

/// The user's XDG folders; or, given a `dataDir`, that folder with the other three inside it.
/// Throws `std::runtime_error` when the environment names no home.
UserFolders FindUserFolders(const std::filesystem::path& dataDir = {});

}  // namespace quarn
