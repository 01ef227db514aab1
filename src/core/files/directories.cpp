/*
 * Lists, searches and copies directory trees. The public functions get their entries from `List`,
 * which sorts them, so that results don't depend on the disk's order. Searches pass over folders
 * that can't be listed, while copying lets the error out, since a partial copy mustn't pass for a
 * whole one.
 */
#include "core/files/directories.h"

#include <algorithm>
#include <system_error>

#include <fmt/core.h>

namespace quarn {
namespace {

namespace fs = std::filesystem;

Paths List(const fs::path& directory, fs::file_type type, bool ignoreErrors) {
  Paths paths;
  try {
    for (const auto& entry : fs::directory_iterator(directory)) {
      // `status` follows symbolic links, so a link counts as what it points to.
      if (entry.status().type() == type) paths.push_back(entry.path());
    }
  } catch (const fs::filesystem_error&) {
    if (!ignoreErrors) throw;
    // An error midway drops the entries already found, so a listing is whole or empty.
    return {};
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

Paths GetFiles(const fs::path& directory, bool ignoreErrors) {
  return List(directory, fs::file_type::regular, ignoreErrors);
}

Paths GetDirectories(const fs::path& directory, bool ignoreErrors) {
  return List(directory, fs::file_type::directory, ignoreErrors);
}

Paths GetAllFiles(const fs::path& directory, const FileFilter& filter) {
  Paths files = GetFiles(directory, true);
  for (const fs::path& below : GetDirectories(directory, true)) {
    // The recursion passes no filter: the filter runs once, at the top, where paths can be cut
    // relative to the searched directory.
    std::ranges::move(GetAllFiles(below), std::back_inserter(files));
  }
  std::erase_if(files, [&](const fs::path& file) {
    // Keeps the leading slash: for "/a", the file "/a/b/c.txt" is tested as "/b/c.txt".
    const std::string tail = file.string().substr(directory.string().size());
    return (filter.Exclude && std::regex_search(tail, *filter.Exclude)) ||
           (filter.Include && !std::regex_search(file.c_str(), *filter.Include));
  });
  return files;
}

std::optional<fs::path> GetLatestFile(const fs::path& directory, const FileFilter& filter) {
  const Paths files = GetAllFiles(directory, filter);
  // `std::ranges::max` must not be given an empty range.
  if (files.empty()) return std::nullopt;
  return std::ranges::max(files, {},
                          [](const fs::path& file) { return fs::last_write_time(file); });
}

std::optional<fs::path> FindDirectory(const fs::path& root, std::string_view name) {
  for (const fs::path& directory : GetDirectories(root, true)) {
    if (directory.string().ends_with(name)) return directory;
    // A directory's whole subtree is searched before its next sibling.
    if (auto found = FindDirectory(directory, name)) return found;
  }
  return std::nullopt;
}

std::string SplitPathByDirectory(std::string path, std::string_view name) {
  std::ranges::replace(path, '\\', '/');
  // The added slashes let the first and last components match whole. They also cancel out in the
  // index: in "a/Assets/b", "/Assets/" is found at 2, where "Assets/b" starts in `path`.
  const std::size_t start = fmt::format("/{}/", path).find(fmt::format("/{}/", name));
  return start == std::string::npos ? "" : path.substr(start);
}

void DirectoryCopy(const fs::path& source, const fs::path& destination, bool copySubDirs,
                   bool overwrite) {
  if (!fs::is_directory(source)) {
    throw std::system_error(
        std::make_error_code(std::errc::no_such_file_or_directory),
        "Source directory does not exist or could not be found: " + source.string());
  }
  // Does nothing when the folder exists, so copying merges into it and leaves other files there
  // alone.
  fs::create_directories(destination);
  for (const fs::path& file : GetFiles(source, false)) {
    fs::copy_file(
        file, destination / file.filename(),
        overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
  }
  if (!copySubDirs) return;
  for (const fs::path& below : GetDirectories(source, false)) {
    DirectoryCopy(below, destination / below.filename(), true, true);
  }
}

}  // namespace quarn
