/*
 * Writes files so that a crash leaves the old text or the new one, not a mixture. `TrySaveText`
 * has `Replace` write a temporary file, wait for the disk and rename it over the target. Failures
 * inside travel as exceptions up to `TryOperation`, which logs them and returns false.
 */
#include "core/files/guarded_write.h"

#include <cerrno>
#include <ostream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/log/log.h"
#include "core/util/pinned.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. The standard library has no way to wait for the disk.
class Descriptor : Pinned {
 public:
  // If opening fails, `Checked` throws before the object exists, so the destructor never closes an
  // invalid number.
  Descriptor(const fs::path& path, int flags)
      : _number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  ~Descriptor() { close(_number); }

  // `write` may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
  // other 6.
  void Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(write(_number, bytes.data(), bytes.size())));
  }

  void Sync() const { Checked(fsync(_number)); }

 private:
  template <class Result>
  static Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  int _number;
};

/// Gives the file a second name, or a copy where the file system has no links.
void KeepAs(const fs::path& file, const fs::path& name) {
  // A link can't be created over an existing name.
  fs::remove(name);
  std::error_code noLinks;
  // Both names share one content, which is enough here: the later rename redirects `file` alone,
  // and the old text stays under `name`.
  fs::create_hard_link(file, name, noLinks);
  if (noLinks) fs::copy_file(file, name);
}

void Replace(const fs::path& file, const fs::path& temporary, std::string_view text,
             const WriteOptions& options) {
  const auto begin = [&](WriteStep step) {
    if (options.BeforeStep) options.BeforeStep(step);
  };
  // A bare file name has an empty parent path; making it absolute first gives a folder that can be
  // created and opened.
  const fs::path folder = fs::absolute(file).parent_path();

  begin(WriteStep::CreateFolder);
  fs::create_directories(folder);
  begin(WriteStep::Open);
  const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  begin(WriteStep::Write);
  output.Write(text);
  begin(WriteStep::Sync);
  // Must come before the rename, or a power cut could leave the final name on a file whose text
  // never reached the disk.
  output.Sync();
  begin(WriteStep::KeepPrevious);
  if (!options.KeepPreviousAs.empty() && fs::exists(file)) KeepAs(file, options.KeepPreviousAs);
  begin(WriteStep::Rename);
  // Replaces the target in one step. The temporary file lies in the same folder because a rename
  // can't cross file systems.
  fs::rename(temporary, file);
  begin(WriteStep::SyncFolder);
  // The new name is recorded in the folder, which needs its own sync to survive a power cut.
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

bool TryOperation(std::string_view what, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("[Files] Unable to {}: {}", what, failure.what());
    return false;
  }
}

bool TrySaveText(const fs::path& file, std::string_view text, const WriteOptions& options) {
  // Named after the process, so that two copies of the game never write into one file.
  const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  if (TryOperation("write " + file.string(), [&] { Replace(file, temporary, text, options); })) {
    return true;
  }
  // Tidies up without throwing. If only the folder's sync failed, the temporary file is already
  // gone and the new text is in place, though the result is false.
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return false;
}

bool TrySaveFile(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;
  // An existing file counts as saved, and its content isn't compared with `bytes`.
  return fs::exists(file, ignored) || TrySaveText(file, bytes);
}

bool TryWriteToStream(std::ostream& stream, std::string_view bytes, std::string_view separator) {
  return TryOperation("write to a stream", [&] {
    // Error flags left by an earlier failure would make this write fail too.
    stream.clear();
    // Flushing here brings out errors that buffering would hide until later.
    if (!(stream << bytes << separator << std::flush))
      throw std::system_error(std::io_errc::stream);
  });
}

}  // namespace quarn
