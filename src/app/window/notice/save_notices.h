#pragma once

#include "app/window/window_floor.h"
#include "data/saves/game_save_file.h"

namespace quarn {

/// Tells the player, over the first screen, what became of a damaged save and whether the game can
/// save at all. Nothing is shown for a save that loaded, or a new player.
void TellOfTheSave(WindowFloor& floor, const LoadedSave& loaded,
                   const std::filesystem::path& saveFolder, bool isWritable);

}  // namespace quarn
