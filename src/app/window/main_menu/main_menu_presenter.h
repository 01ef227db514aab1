#pragma once

#include <QPointer>

#include "app/window/main_menu/main_menu_view.h"
#include "battle/state/open_menu_system.h"
#include "data/economy/wallet.h"
#include "engine/assets/asset_loader.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Shows the main menu's frame for the three menus of its tabs, and opens a tab's menu when the
/// tab is pressed.
class MainMenuPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Window/main_menu/MainMenuScreen";

  MainMenuPresenter(OpenMenuSystem& menus, AssetLoader& assets, ButtonClickSystem& clicks,
                    const Wallet& wallet, QQuickItem& layer);

  void Start();

  MainMenuView* View() const { return _view; }

 private:
  void Follow(MenuType menu);
  void Make();

  OpenMenuSystem& _menus;
  AssetLoader& _assets;
  ButtonClickSystem& _clicks;
  const Wallet& _wallet;
  QQuickItem& _layer;
  QPointer<MainMenuView> _view;
  Subscription _opening;
};

}  // namespace quarn
