#pragma once

#include <gtest/gtest.h>

#include "battle_view/hud/hud_views.h"
#include "play_scene.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {

/// A new player who does what the tutorial's hand shows, from the first frame of the battle
/// tutorial to the menu's hand on the duel button. Each stage asserts what the player sees; call
/// it under ASSERT_NO_FATAL_FAILURE.
class TutorialWalk {
 public:
  explicit TutorialWalk(ManualScene& scene) : _scene(scene), _player(scene) {}

  /// The battle tutorial, played by the hand, until the closing dialog has taken the player out to
  /// the main menu.
  void PlayTheBattle() {
    // Building: the hand taps the build button, once, then for three more.
    ASSERT_TRUE(
        _scene.PlayUntil([&] { return Overlay().Pointer() != BattleTutorialStep::None; }, 30000))
        << Where();
    ASSERT_EQ(Step(), BattleTutorialStep::BuildTowersTutorial);
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(_scene.PlayUntil([&] { return PointerShown(); }, 30000)) << Where();
      for (int taps = 0; PointerShown() && taps < 5; ++taps)
        _player.Tap(Player::Fingertip(*Pointer()));
      EXPECT_FALSE(PointerShown()) << Where();
    }
    EXPECT_EQ(Own()->SpawnedTowers.size(), 4);

    // Stacking: the hand drags a single tower onto its partner, twice.
    ASSERT_TRUE(
        _scene.PlayUntil([&] { return Step() == BattleTutorialStep::StackTowersTutorial; }, 60000))
        << Where();
    for (const char* message :
         {"tutorial.battle.stack.tower.start", "tutorial.battle.stack.tower.first.done"}) {
      ASSERT_TRUE(_scene.PlayUntil(
          [&] { return Overlay().MessageKey() == message && PointerShown(); }, 10000))
          << Where();
      _scene.Step();  // the hint's first frame: the hand at its start
      const QPointF from = Player::Fingertip(*Pointer());
      _scene.Play(FingerPointerView::DragWaitMs * 2 + FingerPointerView::DragTiltMs +
                  FingerPointerView::DragMoveMs + FingerPointerView::DragRestMs / 2);
      const QPointF to = Player::Fingertip(*Pointer());
      ASSERT_GT(QLineF(from, to).length(), 20) << message;
      const std::size_t towers = Own()->SpawnedTowers.size();
      _player.Drag(from, to);
      _scene.Play(300);
      EXPECT_EQ(Own()->SpawnedTowers.size(), towers - 1) << message;
    }

    // Powering up: the hand taps a card of the bar.
    ASSERT_TRUE(_scene.PlayUntil(
        [&] { return Step() == BattleTutorialStep::PowerUpTowersTutorial && PointerShown(); },
        90000))
        << Where();
    _scene.Step();
    _player.Tap(Player::Fingertip(*Pointer()));
    EXPECT_EQ(Own()->PowerUpLevels.size(), 1) << Where();
    EXPECT_FALSE(PointerShown());

    // The last mobs fall; the closing dialog takes the player out.
    ASSERT_TRUE(_scene.PlayUntil([&] { return Shell().IsShown(); }, 120000)) << Where();
    EXPECT_EQ(Shell().Title(), "The moor is quiet");
    _scene.Play(600);  // the dialog has come in
    ASSERT_TRUE(_player.PressInDialog(Shell(), "Onward"));
    ASSERT_TRUE(
        _scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000));
    _scene.Play(500);
    EXPECT_FALSE(_scene.Floor->Boards.Screen.View());
    EXPECT_TRUE(Game().Data.Account.HasBattleTutorialBeenShown);
    EXPECT_NE(Shell().Title(), "The moor is quiet");
  }

  /// The consent and the nickname, which start the menu tutorial: its hand on the duel button.
  void AnswerTheFirstQuestions(std::string_view nickname) {
    ASSERT_TRUE(_scene.PlayUntil([&] { return Shell().IsShown(); }, 5000));
    _scene.Play(600);
    ASSERT_TRUE(_player.PressInDialog(Shell(), "Accept"));
    ASSERT_TRUE(
        _scene.PlayUntil([&] { return Shell().Title() == "What shall we call you?"; }, 5000));
    _scene.Play(600);
    _player.Tap(*FindItem(*FindFirst<InputFieldView>(Shell()), "input"));
    for (const char letter : nickname) QTest::keyClick(&_scene.Window.Window(), letter);
    ASSERT_TRUE(_player.PressInDialog(Shell(), "That's me"));
    ASSERT_EQ(Step(), BattleTutorialStep::StartPvpButtonTutorial);
    _scene.Play(300);
    ASSERT_TRUE(MenuPointer() && MenuPointer()->isVisible());
  }

  /// The menu tutorial's hand on the battle tab, or null once it has gone.
  FingerPointerView* MenuPointer() {
    QQuickItem* page = _scene.Floor->Dialogs.BattlePage.View();
    return page ? FindFirst<FingerPointerView>(*page) : nullptr;
  }

  /// Where the menu tutorial's hand touches.
  QPointF MenuFingertip() { return Player::Fingertip(*MenuPointer()); }

  Player& Hand() { return _player; }

 private:
  Client& Game() { return *_scene.Game; }
  const TutorialOverlay& Overlay() { return Game().Meta.TutorialOverlay; }
  BattleTutorialStep Step() { return Game().Meta.Tutorial.Steps().Value(); }
  const BattleContext* Own() { return Game().Data.Match.GetOwnContext(); }
  HudScreen& Hud() { return _scene.Floor->Hud.Hud; }
  FingerPointerView* Pointer() { return Hud().Root ? Hud().First<FingerPointerView>() : nullptr; }
  bool PointerShown() { return Pointer() && Pointer()->isVisible(); }
  CustomPopupView& Shell() { return *_scene.Floor->Dialogs.Renderer.View(); }
  std::string Where() {
    return "step " + std::to_string(static_cast<int>(Step())) + ", " + Overlay().MessageKey();
  }

  ManualScene& _scene;
  Player _player;
};

}  // namespace quarn
