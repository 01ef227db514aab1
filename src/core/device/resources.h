#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

/// The texts that ship with the game, by path without extension, such as "GameData/Runtime/Towers".
class IResources {
 public:
  virtual ~IResources() = default;

  virtual std::optional<std::string> Load(std::string_view path) const = 0;
};

/// Resources as the build lays them out: one file each, named by its path.
class FolderResources final : public IResources {
 public:
  explicit FolderResources(std::filesystem::path root) : _root(std::move(root)) {}

  std::optional<std::string> Load(std::string_view path) const override;

 private:
  std::filesystem::path _root;
};

struct MemoryResources final : IResources {
  std::map<std::string, std::string, std::less<>> Texts;

  std::optional<std::string> Load(std::string_view path) const override;
};

/// Where the running program's resources lie, in the build tree and once installed alike.
std::filesystem::path ShippedResourcesFolder();

}  // namespace quarn
