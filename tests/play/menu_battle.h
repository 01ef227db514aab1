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
    (void)Scene.PlayUntil([&] { return Scene.Floor->Dialogs.BattlePage.View() != nullptr; }, 3000);
    Scene.Play(200);
  }

  /// From the battle tab through the dialog's random search until the bot has taken the rival's
  /// place and the countdown is over; false if it never comes.
  [[nodiscard]] bool Start(const char* button, const QString& search) {
    QQuickItem* start = FindItem(*Scene.Floor->Dialogs.BattlePage.View(), button);
    if (!start) return false;
    Hand.Tap(*start);
    Scene.Play(600);  // the dialog has come in
    if (!Hand.PressInDialog(Shell(), search)) {
      ADD_FAILURE() << "no " << search.toStdString() << " on " << Shell().Title().toStdString();
      return false;
    }
    const bool started = Scene.PlayUntil(
        [&] {
          const BattleContext* own = Game().Data.Match.GetOwnContext();
          return Match().Is(BattleStatus::InBattle) && own && Hud().Root &&
                 Game().Data.Time.GetBattleTime(*own) > 0;
        },
        20000);
    if (!started) {
      ADD_FAILURE() << "no battle: game state " << static_cast<int>(Game().State.GameState.Value())
                    << ", battle " << static_cast<int>(Match().Status.Value()) << ", dialog "
                    << Shell().Title().toStdString();
    }
    return started;
  }
};

}  // namespace quarn
