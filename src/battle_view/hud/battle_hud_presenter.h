#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <QPointer>

#include "battle_view/hud/hud_screen.h"
#include "battle_view/screen/battle_screen_presenter.h"
#include "engine/assets/asset_loader.h"

namespace quarn {

/// Fills the HUD's places on each battle screen that is made, and tells the HUD's presenters.
class BattleHudPresenter : Pinned {
 public:
  /// Each part's template, and the place of the screen it fills ("" for the whole screen).
  static constexpr auto Parts = std::to_array<std::pair<std::string_view, const char*>>({
      {"Brindlemoor/BattleView/hud/HudEnemyStrip", "hud.enemy"},
      {"Brindlemoor/BattleView/hud/HudWavePanel", "hud.wave"},
      {"Brindlemoor/BattleView/hud/HudOwnStrip", "hud.own"},
      {"Brindlemoor/BattleView/hud/HudPowerUps", "hud.powerups"},
      {"Brindlemoor/BattleView/hud/HudBuild", "hud.build"},
      {"Brindlemoor/BattleView/hud/HudMessage", "hud.message"},
      {"Brindlemoor/BattleView/hud/HudNotice", "hud.message"},
      {"Brindlemoor/BattleView/hud/HudOverlay", ""},
  });

  BattleHudPresenter(HudScreen& hud, const BattleScreenPresenter& screen, AssetLoader& assets)
      : _hud(hud), _screen(screen), _assets(assets) {}

  void Start();

 private:
  void Follow(BattleScreenView* screen);

  HudScreen& _hud;
  const BattleScreenPresenter& _screen;
  AssetLoader& _assets;
  Subscription _changed;
};

}  // namespace quarn
