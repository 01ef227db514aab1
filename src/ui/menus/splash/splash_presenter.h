#pragma once

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "core/loop/update_system.h"
#include "engine/assets/asset_loader.h"
#include "ui/menus/splash/splash_view.h"

namespace quarn {

/// Shows the splash, with the preload's progress, while the splash menu is open. The splash is
/// built at the end of the first frame that leaves it open: a game that loads within its first
/// frame goes to its next menu without building a splash never drawn.
class SplashPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/splash/SplashScreen";

  SplashPresenter(OpenMenuSystem& menus, AssetLoader& assets, QQuickItem& layer);

  /// Subscribes; before the client starts, so as to hear the splash open.
  void Start(UpdateSystem& updates);

  /// The splash while its menu is open, made now if it hasn't been; null otherwise.
  SplashView* View();

 private:
  void Follow(MenuType menu);

  OpenMenuSystem& _menus;
  AssetLoader& _assets;
  QQuickItem& _layer;
  QPointer<SplashView> _view;
  bool _toMake = false;  // the splash menu is open, its view not yet made
  Subscription _opening;
};

}  // namespace quarn
