#pragma once

#include "app/window/manual_scene.h"

namespace quarn {

/// A scene whose new player has seen both tutorials, so that loading ends in the main menu.
inline ManualSceneOptions PastTheTutorials(ManualSceneOptions options = {}) {
  options.EditSetup = [edit = std::move(options.EditSetup)](ClientSetup& setup) {
    setup.Dev.SkipBattleTutorial = true;
    setup.Dev.SkipMenuTutorial = true;
    if (edit) edit(setup);
  };
  return options;
}

}  // namespace quarn
