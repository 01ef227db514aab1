#pragma once

#include "core/device/resources.h"
#include "data/game_data/load_game_data.h"

namespace quarn {

/// The files that the build packed from content/.
inline const IResources& ShippedResources() {
  static const FolderResources resources(ShippedResourcesFolder());
  return resources;
}

/// The game's own content, loaded once a process. To tune it, take a copy.
inline const GameDataProvider& ShippedGameData() {
  static const GameDataProvider gameData = LoadGameData(ShippedResources());
  return gameData;
}

}  // namespace quarn
