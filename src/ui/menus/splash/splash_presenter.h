#pragma once

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "core/loop/update_system.h"
#include "engine/assets/asset_loader.h"
#include "ui/menus/splash/splash_view.h"

namespace quarn {

/// Shows the splash, with the preload's progress, while the splash menu is open.
class SplashPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/splash/SplashScreen";

  SplashPresenter(OpenMenuSystem& menus, AssetLoader& assets, QQuickItem& layer);

  /// Subscribes; before the client starts, so as to hear the splash open.
  void Start(UpdateSystem& updates);

  SplashView* View() const { return _view; }

 private:
  void Follow(MenuType menu);

  OpenMenuSystem& _menus;
  AssetLoader& _assets;
  QQuickItem& _layer;
  QPointer<SplashView> _view;
  Subscription _opening;
};

}  // namespace quarn
