/*
 * Serves resource texts from a folder or from memory, with an empty optional for a path that
 * memory doesn't hold.
 */
#include "core/device/resources.h"

#include "core/files/read_text.h"
#include "core/util/collections.h"

namespace quarn {

std::optional<std::string> FolderResources::Load(std::string_view path) const {
  return ReadText(_root / path);
}

std::optional<std::string> MemoryResources::Load(std::string_view path) const {
  const std::string* text = Find(Texts, path);
  return text ? std::optional(*text) : std::nullopt;
}

std::filesystem::path ShippedResourcesFolder() {
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  // Climbs from the program's file past its folder: /opt/game/bin/app leads to /opt/game/share.
  return program.parent_path().parent_path() / "share" / "brindlemoor";
}

}  // namespace quarn
