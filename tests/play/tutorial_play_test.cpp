#include <gmock/gmock.h>

#include "tutorial_walk.h"

namespace quarn {
namespace {

/// A new player with both tutorials on plays the battle tutorial by doing what the hand shows,
/// comes out in the main menu, and presses the duel button where the menu's hand taps.
TEST(PlayTheTutorial, ANewPlayerFollowsTheHandThroughTheWholeBattleTutorialToTheMainMenu) {
  ManualScene scene({.EditSetup = [](ClientSetup& setup) { setup.Dev.OfflineMode = true; }});
  scene.Window.Window().show();
  TutorialWalk walk(scene);
  ASSERT_NO_FATAL_FAILURE(walk.PlayTheBattle());
  ASSERT_NO_FATAL_FAILURE(walk.AnswerTheFirstQuestions("Mossfoot"));

  QQuickItem& duel = *FindItem(*scene.Floor->Dialogs.BattlePage.View(), "start.pvp");
  const QPointer<FingerPointerView> menuPointer = walk.MenuPointer();
  const QPointF tip = walk.MenuFingertip();
  EXPECT_TRUE(duel.contains(duel.mapFromScene(tip))) << tip.x() << ", " << tip.y();

  // Pressed where it taps, the duel button starts a duel at once, and the hand is gone.
  walk.Hand().Tap(tip);
  EXPECT_NE(scene.Game->Data.Match.GetContext().Status.Value(), BattleStatus::None);
  EXPECT_TRUE(scene.Game->Data.Account.HasMenuTutorialBeenShown);
  EXPECT_TRUE(!menuPointer || !menuPointer->isVisible());  // the menu may have gone for the battle
}

}  // namespace
}  // namespace quarn
