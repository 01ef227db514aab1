#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/pinned.h"

namespace quarn {

/// A file of JSON lines that never grows past its limit. The line that would pass it first moves
/// the full file aside to "<name>.1" (replacing an older one), so at most twice the limit is kept.
/// A line longer than the limit alone is dropped. Secrets given to it never reach the disk.
class JsonLinesFile : Pinned {
 public:
  static constexpr std::uintmax_t DefaultLimitBytes = 1 << 20;  // per file, newline included

  /// An empty `file` writes nothing.
  explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t limitBytes = DefaultLimitBytes);

  /// Writes `line` (one JSON value, without its newline) and flushes, so a kill loses nothing.
  void Append(std::string_view line);

  /// Every later line has each occurrence of `secret` masked. Empty texts are ignored.
  void AddSecret(std::string secret);

  const std::filesystem::path& Path() const { return _file; }
  std::filesystem::path PreviousPath() const;

 private:
  void Open();

  std::filesystem::path _file;
  std::uintmax_t _limitBytes;
  std::uintmax_t _size = 0;
  std::ofstream _stream;
  std::vector<std::string> _secrets;
};

}  // namespace quarn
