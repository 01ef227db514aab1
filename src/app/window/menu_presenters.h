#pragma once

#include "app/client/client.h"
#include "engine/assets/asset_loader.h"
#include "engine/window/game_window.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/menus/splash/splash_presenter.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The menus over one client: the splash, the main menu with its tabs and header, and the flows
/// that open on them.
struct MenuPresenters : Pinned {
  MenuPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks)
      : Splash(game.State.Menus, game.Core.Tasks, assets, window.ScreenLayer()),
        MainMenu(game.State.Menus, assets, clicks, game.Data.Account.Wallet, window.ScreenLayer()),
        _game(game) {}

  /// Before the client starts: the screens hear the splash open.
  void Start() {
    Splash.Start(_game.Core.Updates);
    MainMenu.Start();
  }

  SplashPresenter Splash;
  MainMenuPresenter MainMenu;

 private:
  Client& _game;
};

}  // namespace quarn
