#pragma once

#include <filesystem>

namespace quarn {

/// Holds the data folder for this copy of the game, so that a second copy can't write the same
/// save. The lock goes with the process, however it ends.
class DataFolderLock {
 public:
  static constexpr const char* FileName = "brindlemoor.lock";

  /// Makes the folder if need be. `IsHeld` tells whether the folder is this copy's.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool IsHeld() const { return _held; }
  /// Another copy holds it (rather than the folder being unwritable).
  bool IsTakenByAnother() const { return _takenByAnother; }

 private:
  int _descriptor = -1;
  bool _held = false;
  bool _takenByAnother = false;
};

}  // namespace quarn
