#pragma once

#include <string>
#include <vector>

#include "app/window/manual_scene.h"
#include "core/device/sound_adapter.h"

namespace quarn {

/// Remembers what it was asked to play.
struct SoundLog final : ISoundAdapter {
  void Play(std::string_view soundEvent) override { Played.emplace_back(soundEvent); }
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  std::vector<std::string> Played;
};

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
