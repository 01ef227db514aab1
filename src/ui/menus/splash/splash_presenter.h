#pragma once

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "core/loop/task_tracker_system.h"
#include "core/loop/update_system.h"
#include "engine/assets/asset_loader.h"
#include "ui/menus/splash/splash_view.h"

namespace quarn {

/// Shows the splash while the game loads, and opens the main menu once "GameLoaded" finishes.
class SplashPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/splash/SplashScreen";

  SplashPresenter(OpenMenuSystem& menus, TaskTrackerSystem& tasks, AssetLoader& assets,
                  QQuickItem& layer);

  /// Subscribes; before the client starts, so as to hear the splash open.
  void Start(UpdateSystem& updates);

  SplashView* View() const { return _view; }

 private:
  void Follow(MenuType menu);

  OpenMenuSystem& _menus;
  TaskTrackerSystem& _tasks;
  AssetLoader& _assets;
  QQuickItem& _layer;
  QPointer<SplashView> _view;
  Subscription _opening;
  Subscription _loaded;
};

}  // namespace quarn
