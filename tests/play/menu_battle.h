#pragma once

#include "battle_hands.h"
#include "support/menu_scene.h"

namespace quarn {

/// Holds the scene of a `MenuBattle`, so that it is made before the hands that play on it.
struct MenuBattleScene {
  ManualScene OwnScene;
};

/// A player past the tutorials who starts battles from the main menu's battle tab and plays them
/// with the HUD. The bot stands still and the boards hold few lives, so a battle is over in
/// seconds, won by the player; the purse is fuller than a real one, to build and kindle without
/// waiting for kills.
class MenuBattle : private MenuBattleScene, public BattleHands {
 public:
  static constexpr int Lives = 2;
  static constexpr int Purse = 600;

  MenuBattle()
      : MenuBattleScene{ManualScene(
            PastTheTutorials({.EditSetup = [](ClientSetup& setup) { setup.OfflineRoom = true; },
                              .EditGameData =
                                  [](GameDataProvider& data) {
                                    data.Settings.GameSettings.DisableBotLogic = true;
                                    data.Settings.BattleSettings.PlayerLifeCount = Lives;
                                    data.Settings.BattleSettings.Wallet["item.coin"] = Purse;
                                  }}))},
        BattleHands(OwnScene) {
    Scene.Window.Window().show();
    WaitForTheBattleTab();
  }
};

}  // namespace quarn
