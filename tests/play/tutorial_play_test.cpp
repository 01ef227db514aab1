#include <gmock/gmock.h>

#include "battle_view/hud/hud_views.h"
#include "play_scene.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {
namespace {

/// A new player with both tutorials on plays the battle tutorial by doing what the hand shows,
/// and comes out in the main menu.
TEST(PlayTheTutorial, ANewPlayerFollowsTheHandThroughTheWholeBattleTutorialToTheMainMenu) {
  ManualScene scene({.EditSetup = [](ClientSetup& setup) { setup.Dev.OfflineMode = true; }});
  scene.Window.Window().show();
  Player player(scene);
  Client& game = *scene.Game;
  HudScreen& hud = scene.Floor->Hud.Hud;
  const TutorialOverlay& overlay = game.Meta.TutorialOverlay;
  const auto step = [&] { return game.Meta.Tutorial.Steps().Value(); };
  const auto own = [&] { return game.Data.Match.GetOwnContext(); };
  const auto hand = [&] { return hud.Root ? hud.First<FingerPointerView>() : nullptr; };
  const auto handShown = [&] { return hand() && hand()->isVisible(); };
  const auto where = [&] {
    return "step " + std::to_string(static_cast<int>(step())) + ", " + overlay.MessageKey();
  };

  // Building: the hand taps the build button, once, then for three more.
  ASSERT_TRUE(scene.PlayUntil([&] { return overlay.Pointer() != BattleTutorialStep::None; }, 30000))
      << where();
  ASSERT_EQ(step(), BattleTutorialStep::BuildTowersTutorial);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(scene.PlayUntil(handShown, 30000)) << where();
    for (int taps = 0; handShown() && taps < 5; ++taps)
      player.Tap(Player::Fingertip(*hand(), false));
    EXPECT_FALSE(handShown()) << where();
  }
  EXPECT_EQ(own()->SpawnedTowers.size(), 4);

  // Stacking: the hand drags a single tower onto its partner, twice.
  ASSERT_TRUE(
      scene.PlayUntil([&] { return step() == BattleTutorialStep::StackTowersTutorial; }, 60000))
      << where();
  for (const char* message :
       {"tutorial.battle.stack.tower.start", "tutorial.battle.stack.tower.first.done"}) {
    ASSERT_TRUE(
        scene.PlayUntil([&] { return overlay.MessageKey() == message && handShown(); }, 10000))
        << where();
    scene.Step();  // the hint's first frame: the hand at its start
    const QPointF from = Player::Fingertip(*hand(), true);
    scene.Play(FingerPointerView::DragWaitMs * 2 + FingerPointerView::DragTiltMs +
               FingerPointerView::DragMoveMs + FingerPointerView::DragRestMs / 2);
    const QPointF to = Player::Fingertip(*hand(), true);
    ASSERT_GT(QLineF(from, to).length(), 20) << message;
    const std::size_t towers = own()->SpawnedTowers.size();
    player.Drag(from, to);
    scene.Play(300);
    EXPECT_EQ(own()->SpawnedTowers.size(), towers - 1) << message;
  }

  // Powering up: the hand taps a card of the bar.
  ASSERT_TRUE(scene.PlayUntil(
      [&] { return step() == BattleTutorialStep::PowerUpTowersTutorial && handShown(); }, 90000))
      << where();
  scene.Step();
  player.Tap(Player::Fingertip(*hand(), false));
  EXPECT_EQ(own()->PowerUpLevels.size(), 1) << where();
  EXPECT_FALSE(handShown());

  // The last mobs fall; the closing dialog takes the player out.
  CustomPopupView& shell = *scene.Floor->Dialogs.Renderer.View();
  ASSERT_TRUE(scene.PlayUntil([&] { return shell.IsShown(); }, 120000)) << where();
  EXPECT_EQ(shell.Title(), "The moor is quiet");
  scene.Play(600);  // the dialog has come in
  ASSERT_TRUE(player.PressInDialog(shell, "Onward"));
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000));
  scene.Play(500);
  EXPECT_FALSE(scene.Floor->Boards.Screen.View());
  EXPECT_TRUE(game.Data.Account.HasBattleTutorialBeenShown);
  EXPECT_NE(shell.Title(), "The moor is quiet");

  // The first questions; the first name starts the menu tutorial, whose hand taps the duel button.
  ASSERT_TRUE(scene.PlayUntil([&] { return shell.IsShown(); }, 5000));
  scene.Play(600);
  ASSERT_TRUE(player.PressInDialog(shell, "Accept"));
  ASSERT_TRUE(scene.PlayUntil([&] { return shell.Title() == "What shall we call you?"; }, 5000));
  scene.Play(600);
  player.Tap(*FindItem(*FindFirst<InputFieldView>(shell), "input"));
  for (const char letter : std::string_view("Mossfoot"))
    QTest::keyClick(&scene.Window.Window(), letter);
  ASSERT_TRUE(player.PressInDialog(shell, "That's me"));
  ASSERT_EQ(step(), BattleTutorialStep::StartPvpButtonTutorial);
  QQuickItem& page = *scene.Floor->Dialogs.BattlePage.View();
  const QPointer<FingerPointerView> menuHand = FindFirst<FingerPointerView>(page);
  QQuickItem& duel = *FindItem(page, "start.pvp");
  scene.Play(300);
  ASSERT_TRUE(menuHand && menuHand->isVisible());
  const QPointF tip = Player::Fingertip(*menuHand, false);
  EXPECT_TRUE(duel.contains(duel.mapFromScene(tip))) << tip.x() << ", " << tip.y();

  // Pressed where it taps, the duel button starts a duel at once, and the hand is gone.
  player.Tap(tip);
  EXPECT_NE(game.Data.Match.GetContext().Status.Value(), BattleStatus::None);
  EXPECT_TRUE(game.Data.Account.HasMenuTutorialBeenShown);
  EXPECT_TRUE(!menuHand || !menuHand->isVisible());  // the menu may have gone for the battle
}

}  // namespace
}  // namespace quarn
