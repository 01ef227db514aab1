#pragma once

#include "app/window/manual_scene.h"
#include "battle_view/hud/hud_views.h"
#include "commands/match/match_records.h"
#include "data/entities/economy_entities.h"
#include "play_scene.h"

namespace quarn {

/// A player's hands on a battle of the whole game: the HUD's buttons, the boards' towers and the
/// results, by real presses and drags.
class BattleHands {
 public:
  explicit BattleHands(ManualScene& scene) : Scene(scene), Hand(scene) {}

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

  ManualScene& Scene;
  Player Hand;
  std::optional<int> Booked;  // the soft money the battle's finish booked for the player

 private:
  Subscription _booked =
      Game().Commands.Received.Stream.Subscribe([this](const RpcCommandData& record) {
        if (const auto* finish = record.As<FinishBattleCommandData>()) Booked = finish->Soft;
      });
};

}  // namespace quarn
