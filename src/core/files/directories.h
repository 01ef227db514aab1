#pragma once

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// Unless they say otherwise, these throw `std::system_error` when the disk refuses.

namespace quarn {

using Paths = std::vector<std::filesystem::path>;

/// In the order of their names.
Paths GetFiles(const std::filesystem::path& directory, bool ignoreErrors);
Paths GetDirectories(const std::filesystem::path& directory, bool ignoreErrors);

/// Which files a search keeps.
struct FileFilter {
  std::optional<std::regex> Exclude;  // sought in the path below the searched directory
  std::optional<std::regex> Include;  // sought in the whole path
};

/// Every file below `directory`, a folder's own before its subfolders'. Skips what it can't list.
Paths GetAllFiles(const std::filesystem::path& directory, const FileFilter& filter = {});

/// The first of those files that none was written after.
std::optional<std::filesystem::path> GetLatestFile(const std::filesystem::path& directory,
                                                   const FileFilter& filter = {});

/// The first directory below `root`, depth first, whose path ends with `name`.
std::optional<std::filesystem::path> FindDirectory(const std::filesystem::path& root,
                                                   std::string_view name);

/// The path from its first component equal to `name`, with forward slashes; or empty.
std::string SplitPathByDirectory(std::string path, std::string_view name);

/// `overwrite` is about the directory's own files: those in subdirectories are always replaced.
void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& destination,
                   bool copySubDirs, bool overwrite);

}  // namespace quarn
