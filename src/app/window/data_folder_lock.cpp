#include "app/window/data_folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quarn {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  _descriptor = ::open((folder / FileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_descriptor < 0) return;
  // flock, not a file's presence: a copy that was killed leaves the file but not the lock.
  if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
    _held = true;
  } else {
    _takenByAnother = errno == EWOULDBLOCK;
  }
}

DataFolderLock::~DataFolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace quarn
