#pragma once

#include <optional>
#include <utility>

#include <gtest/gtest.h>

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

  /// Two towers of one kind and level, the first to be dragged onto the second; none if no two
  /// are alike.
  std::optional<std::pair<const SpawnedTowerModel*, const SpawnedTowerModel*>> FindPair() {
    const auto& towers = Own().SpawnedTowers;
    for (std::size_t i = 0; i < towers.size(); ++i) {
      for (std::size_t j = i + 1; j < towers.size(); ++j) {
        if (towers[i]->Entity == towers[j]->Entity && towers[i]->Stacks == towers[j]->Stacks)
          return std::pair(towers[i].get(), towers[j].get());
      }
    }
    return std::nullopt;
  }

  /// Drags one of two alike towers onto the other; false if no two are alike.
  bool Merge() {
    const auto pair = FindPair();
    if (!pair) return false;
    Hand.Drag(At(*pair->first), At(*pair->second));
    return true;
  }

  /// Where the player sees `tower`, in window pixels.
  QPointF At(const SpawnedTowerModel& tower) {
    return Scene.Floor->Boards.MapPositions.GetMapPositionInWindow(tower.X, tower.Y, false);
  }

  ButtonView* HudButton(const char* name) {
    return Hud().Root ? qobject_cast<ButtonView*>(FindItem(*Hud().Root, name)) : nullptr;
  }

  /// Once the menu is up, until its battle tab has come.
  void WaitForTheBattleTab() {
    (void)Scene.PlayUntil([&] { return Scene.Floor->Dialogs.BattlePage.View() != nullptr; }, 3000);
    Scene.Play(200);
  }

  /// From the battle tab through the dialog's search until the battle has begun and the countdown
  /// is over; false if it never comes.
  [[nodiscard]] bool Start(const char* button, const QString& search) {
    QQuickItem* start = FindItem(*Scene.Floor->Dialogs.BattlePage.View(), button);
    if (!start) return false;
    Hand.Tap(*start);
    Scene.Play(600);  // the dialog has come in
    if (!Hand.PressInDialog(Shell(), search)) {
      ADD_FAILURE() << "no " << search.toStdString() << " on " << Shell().Title().toStdString();
      return false;
    }
    const bool started = Scene.PlayUntil([&] { return IsUnderWay(); }, 20000);
    if (!started) {
      ADD_FAILURE() << "no battle: game state " << static_cast<int>(Game().State.GameState.Value())
                    << ", battle " << static_cast<int>(Match().Status.Value()) << ", dialog "
                    << Shell().Title().toStdString();
    }
    return started;
  }

  /// The battle runs, its HUD is up and its first countdown is over.
  bool IsUnderWay() {
    const BattleContext* own = Game().Data.Match.GetOwnContext();
    return Match().Is(BattleStatus::InBattle) && own && Hud().Root &&
           Game().Data.Time.GetBattleTime(*own) > 0;
  }

  bool ResultsShown() {
    const BattleResultsView* results = Scene.Floor->Hud.Results.View();
    return results && results->Shown();
  }

  /// Plays until the results dialog shows; false if it does not within `limitMs`.
  [[nodiscard]] bool PlayToResults(int limitMs) {
    return Scene.PlayUntil([&] { return ResultsShown(); }, limitMs);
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
