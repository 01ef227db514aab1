#include "core/files/user_folders.h"

#include <cstdlib>
#include <stdexcept>

namespace quarn {
namespace {

namespace fs = std::filesystem;

fs::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// XDG counts a relative path as not set.
fs::path XdgFolder(const char* variable, const char* belowHome) {
  fs::path base = PathInEnvironment(variable);
  if (!base.is_absolute()) base = PathInEnvironment("HOME") / belowHome;
  if (!base.is_absolute())
    throw std::runtime_error("HOME is not set: name a folder with --data-dir");
  return base / "brindlemoor";
}

}  // namespace

UserFolders FindUserFolders(const fs::path& dataDir) {
  if (!dataDir.empty()) {
    return {.Data = dataDir,
            .State = dataDir / "state",
            .Config = dataDir / "config",
            .Cache = dataDir / "cache"};
  }
  return {.Data = XdgFolder("XDG_DATA_HOME", ".local/share"),
          .State = XdgFolder("XDG_STATE_HOME", ".local/state"),
          .Config = XdgFolder("XDG_CONFIG_HOME", ".config"),
          .Cache = XdgFolder("XDG_CACHE_HOME", ".cache")};
}

}  // namespace quarn
