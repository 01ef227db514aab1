#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

// A guarded operation never throws: a failure is an error line and the answer false, and the next
// operation tries afresh.

namespace quarn {

/// The steps of replacing a file, in order.
enum class WriteStep { CreateFolder, Open, Write, Sync, KeepPrevious, Rename, SyncFolder };

/// Told of each step before it is taken. Tests throw from it to fail that step.
using WriteObserver = std::function<void(WriteStep)>;

/// The extras of `TrySaveText`.
struct WriteOptions {
  std::filesystem::path KeepPreviousAs;  // where the replaced file lives on; empty: nowhere
  WriteObserver BeforeStep;
};

/// Runs `action`; `what` completes the error line's "Unable to".
bool TryOperation(std::string_view what, const std::function<void()>& action);

/// Replaces a file so that a kill or a full disk at any moment leaves the old text or the new one.
bool TrySaveText(const std::filesystem::path& file, std::string_view text,
                 const WriteOptions& options = {});

/// Like `TrySaveText`, but leaves an existing file as it is.
bool TrySaveFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes the bytes and the separator, and flushes.
bool TryWriteToStream(std::ostream& stream, std::string_view bytes, std::string_view separator);

}  // namespace quarn
