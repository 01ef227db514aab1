#include <gmock/gmock.h>

#include "battle_view/hud/battle_notice_presenter.h"
#include "tutorial_walk.h"
#include "ui/dialogs/loading_view.h"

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

  // The moment the duel begins can't be missed: the search gives way, and the HUD counts down
  // the seconds to the first creatures over the opponent's board, then says they come.
  Client& game = *scene.Game;
  ASSERT_TRUE(scene.PlayUntil(
      [&] { return game.Data.Match.GetContext().Is(BattleStatus::InBattle); }, 15'000));
  scene.Play(400);
  const LoadingView* search = scene.Floor->Dialogs.Loading.View();
  EXPECT_TRUE(!search || !search->IsOpen());
  ASSERT_TRUE(scene.Floor->Boards.Screen.View());
  const auto* notice = scene.Floor->Hud.Hud.First<BattleNoticeView>();
  ASSERT_TRUE(notice);
  const BattleContext& own = *game.Data.Match.GetOwnContext();
  const auto creaturesOut = [&] {
    const int now = game.Data.Time.GetBattleTime(own);
    return std::ranges::any_of(own.SpawnedMobs,
                               [&](const auto& mob) { return mob->IsAliveAt(now); });
  };
  ASSERT_FALSE(creaturesOut());
  EXPECT_EQ(notice->Title(), "The battle begins!");
  EXPECT_THAT(notice->Text().toStdString(),
              testing::MatchesRegex("The first creatures set out in [1-9]"));
  ASSERT_TRUE(scene.PlayUntil(creaturesOut, 10'000));
  scene.Play(2 * BattleNoticePresenter::TickMs);
  EXPECT_EQ(notice->Title(), "Here they come!");
  scene.Play(BattleNoticePresenter::ComingMs);
  EXPECT_TRUE(notice->Title().isEmpty());
}

}  // namespace
}  // namespace quarn
