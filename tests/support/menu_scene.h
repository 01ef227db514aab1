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

/// A scene whose new player skips both tutorials, so that loading ends in the main menu, where
/// the first questions are asked.
inline ManualSceneOptions ANewPlayer(ManualSceneOptions options = {}) {
  options.EditSetup = [edit = std::move(options.EditSetup)](ClientSetup& setup) {
    setup.Dev.SkipBattleTutorial = true;
    setup.Dev.SkipMenuTutorial = true;
    if (edit) edit(setup);
  };
  return options;
}

/// A scene whose player is past both tutorials and the first questions (consent and nickname), so
/// that loading ends in a bare main menu.
inline ManualSceneOptions PastTheTutorials(ManualSceneOptions options = {}) {
  options = ANewPlayer(std::move(options));
  options.EditPlayer = [edit = std::move(options.EditPlayer)](Client& game) {
    game.Data.Account.GdprConsentReceived = true;
    game.Data.Profile.PlayerNickname = "Heath";
    if (edit) edit(game);
  };
  return options;
}

}  // namespace quarn
