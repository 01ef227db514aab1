#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/device/preferences.h"
#include "core/util/pinned.h"

namespace quarn {

/// Preferences in a JSON file, written by `Flush` and at the end. An unreadable file counts as
/// empty.
class FilePreferences final : public MemoryPreferences, Pinned {
 public:
  explicit FilePreferences(std::filesystem::path file);
  ~FilePreferences() override { Flush(); }

  void Flush() override;

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string> _written;
};

}  // namespace quarn
