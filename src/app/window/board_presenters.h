#pragma once

#include "app/client/client.h"
#include "battle_view/actors/map_position_service.h"
#include "battle_view/screen/battle_screen_presenter.h"
#include "engine/assets/asset_loader.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The battle screen and what is drawn on its boards, over one client.
struct BoardPresenters : Pinned {
  BoardPresenters(Client& game, GameWindow& window, AssetLoader& assets)
      : Game(game), Window(window), Assets(assets) {}

  /// Follows the menus and the battle, and takes over from the headless stand-in for actors.
  void Start() {
    Screen.Start();
    Game.Battle.HeadlessActors.IsOn = false;
  }

  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;

  BattleScreenPresenter Screen{Game.State.Menus, Game.Data.Match, Assets, Window.ScreenLayer()};
  MapPositionService MapPositions{Game.Data.Match, Screen};
};

}  // namespace quarn
