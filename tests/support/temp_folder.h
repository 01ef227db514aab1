#pragma once

#include <filesystem>

#include "core/random/guid.h"
#include "core/util/pinned.h"

namespace quarn {

/// An empty folder of a test's own, removed afterwards.
struct TempFolder : Pinned {
  TempFolder() { std::filesystem::create_directories(Path); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }

  const std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("brindlemoor-" + GuidSource().New().ToString());
};

}  // namespace quarn
