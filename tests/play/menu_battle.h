#pragma once

#include "app/window/manual_scene.h"
#include "battle_view/hud/hud_views.h"
#include "commands/match/match_records.h"
#include "data/entities/economy_entities.h"
#include "play_scene.h"
#include "support/menu_scene.h"

namespace quarn {

/// A player past the tutorials who starts battles from the main menu's battle tab and plays them
/// with the HUD, by real presses and drags. The bot stands still and the boards hold few lives, so
/// a battle is over in seconds, won by the player; the purse is fuller than a real one, to build
/// and kindle without waiting for kills.
class MenuBattle {
 public:
  static constexpr int Lives = 2;
  static constexpr int Purse = 600;

  MenuBattle()
      : Scene(PastTheTutorials({.EditSetup = [](ClientSetup& setup) { setup.OfflineRoom = true; },
                                .EditGameData =
                                    [](GameDataProvider& data) {
                                      data.Settings.GameSettings.DisableBotLogic = true;
                                      data.Settings.BattleSettings.PlayerLifeCount = Lives;
                                      data.Settings.BattleSettings.Wallet["item.coin"] = Purse;
                                    }})),
        Hand(Scene) {
    Scene.Window.Window().show();
    _booked = Game().Commands.Received.Stream.Subscribe([this](const RpcCommandData& record) {
      if (const auto* finish = record.As<FinishBattleCommandData>()) Booked = finish->Soft;
    });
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

  /// Presses the HUD's build button; true if a tower came of it.
  bool Build() {
    const std::size_t before = Own().SpawnedTowers.size();
    if (ButtonView* build = HudButton("hud.build.button")) Hand.Tap(*build);
    return Own().SpawnedTowers.size() > before;
  }

  /// Where the player sees `tower`, in window pixels.
  QPointF At(const SpawnedTowerModel& tower) {
    return Scene.Floor->Boards.MapPositions.GetMapPositionInWindow(tower.X, tower.Y, false);
  }

  ButtonView* HudButton(const char* name) {
    return Hud().Root ? qobject_cast<ButtonView*>(FindItem(*Hud().Root, name)) : nullptr;
  }

  /// Plays until the results dialog shows; false if it does not within `limitMs`.
  [[nodiscard]] bool PlayToResults(int limitMs) {
    return Scene.PlayUntil(
        [&] {
          BattleResultsView* results = Scene.Floor->Hud.Results.View();
          return results && results->Shown();
        },
        limitMs);
  }

  /// Presses the results' close button until the dialog has gone, at most `presses` times.
  void CloseResults(int presses) {
    BattleResultsView* results = Scene.Floor->Hud.Results.View();
    for (int i = 0; i < presses && results && results->Shown(); ++i) {
      if (auto* close = qobject_cast<ButtonView*>(FindItem(*results, "results.close"))) {
        Hand.Tap(*close);
        Scene.Play(600);
      }
    }
  }

  [[nodiscard]] bool BackInTheMainMenu() {
    return Scene.PlayUntil(
        [&] {
          return Scene.Floor->Menus.MainMenu.View() && !Scene.Floor->Boards.Screen.View() &&
                 Game().State.GameState.Value() == GameState::ConnectedToMaster;
        },
        5000);
  }

  int Soft() { return Game().Data.Account.Wallet.at(std::string(SoftMoneyId)).Amount; }
  Client& Game() { return *Scene.Game; }
  MatchContext& Match() { return Game().Data.Match.GetContext(); }
  BattleContext& Own() { return *Game().Data.Match.GetOwnContext(); }
  HudScreen& Hud() { return Scene.Floor->Hud.Hud; }
  CustomPopupView& Shell() { return *Scene.Floor->Dialogs.Renderer.View(); }

  ManualScene Scene;
  Player Hand;
  std::optional<int> Booked;  // the soft money the battle's finish booked for the player

 private:
  Subscription _booked;
};

}  // namespace quarn
