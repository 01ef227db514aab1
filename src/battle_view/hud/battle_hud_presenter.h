#pragma once

#include "battle/state/open_menu_system.h"
#include "battle_view/hud/hud_screen.h"
#include "engine/assets/asset_loader.h"

namespace quarn {

/// Puts the HUD up while the battle menu is open, and takes it down when another opens.
class BattleHudPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/BattleView/hud/BattleHud";

  BattleHudPresenter(HudScreen& hud, const OpenMenuSystem& menus, AssetLoader& assets,
                     QQuickItem& layer)
      : _hud(hud), _menus(menus), _assets(assets), _layer(layer) {}

  void Start();

 private:
  void Follow(MenuType menu);

  HudScreen& _hud;
  const OpenMenuSystem& _menus;
  AssetLoader& _assets;
  QQuickItem& _layer;
  Subscription _opening;
};

}  // namespace quarn
