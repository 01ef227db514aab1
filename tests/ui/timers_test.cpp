/*
 * Checks the time-driven dialogs by playing a ManualScene forward in milliseconds and reading what
 * the views show. The countdown tests register a label with the floor's presenter and let game
 * time run past its target. The loading and reconnect tests open popups, click their buttons and
 * check that callbacks run and views close.
 */
#include <gmock/gmock.h>

#include "support/scene_clicks.h"
#include "ui/dialogs/loading_view.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/dialogs/reconnect_popup.h"
#include "ui/dialogs/timer_presenter.h"

namespace quarn {
namespace {

TEST(Countdown, ShowsMinutesAndSecondsUnderAnHourAndHoursAndMinutesFromItOn) {
  // Time left is cut to whole units, so 3'599'900 ms is 3599 s and reads 59:59, while 3'600'000
  // switches to hours and reads 01:00. Negative time counts as zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {3'599'900, "59:59"}, {3'600'000, "01:00"}, {360'000'000, "100:00"},
      {500, "00:00"},       {-5'000, "00:00"},    {61'000, "01:01"},
  };
  for (const auto& [remaining, text] : cases)
    EXPECT_EQ(CountdownText(remaining), text) << remaining;
}

/// The game's window, with countdown labels made from their template.
class Countdowns : public testing::Test {
 protected:
  /// Counting `inMs` from now; none counts nothing.
  TimerView& Make(std::optional<std::int64_t> inMs) {
    auto* view = qobject_cast<TimerView*>(_scene.Floor->Assets.Instantiate(
        "Brindlemoor/Ui/dialogs/Timer", &_scene.Window.ScreenLayer(), false));
    EXPECT_TRUE(view);
    // The target is a point on the game clock, hence the added GetTime(), and 0 means no target.
    // It is set before Register because registering draws the label at once.
    view->SetTargetTime(inMs ? _scene.Game->Data.Time.GetTime() + *inMs : 0);
    Timers().Register(*view);
    return *view;
  }
  TimerPresenter& Timers() { return _scene.Floor->Dialogs.Timers; }

  ManualScene _scene;
};

TEST_F(Countdowns, CountDownOnceASecondAndLeaveAFinishedOneAloneUntilItIsSetAgain) {
  TimerView& timer = Make(2'500);
  TimerView& never = Make(std::nullopt);
  EXPECT_EQ(timer.Text(), "00:02");  // drawn as it is registered
  _scene.Play(3'000);
  EXPECT_EQ(timer.Text(), "00:00");
  EXPECT_TRUE(timer.Finished);
  // Text written by hand reveals whether the presenter still draws: another tick would replace it
  // with 00:00.
  timer.SetTimer("kept");
  _scene.Play(2'000);
  EXPECT_EQ(timer.Text(), "kept");
  EXPECT_EQ(never.Text(), "");

  // A new target wakes the label without a second Register: 90 s less the one played is 89 s, or
  // 01:29.
  timer.SetTargetTime(_scene.Game->Data.Time.GetTime() + 90'000);
  _scene.Play(1'000);
  EXPECT_EQ(timer.Text(), "01:29");
}

TEST_F(Countdowns, AHiddenLabelWaitsAndIsDrawnWhenShownAndADestroyedOneLeaves) {
  TimerView& timer = Make(120'000);
  // A baseline, since the floor may hold timers of its own.
  const std::size_t registered = Timers().Count();
  timer.setVisible(false);
  _scene.Play(3'000);
  EXPECT_EQ(timer.Text(), "02:00");
  timer.setVisible(true);
  // No time is played after showing, so the change of visibility itself redraws: 120 s less 3 is
  // 117 s.
  EXPECT_EQ(timer.Text(), "01:57");

  delete &timer;
  _scene.Play(1'000);
  EXPECT_EQ(Timers().Count(), registered - 1);
}

TEST(Loading, ShowsAWayToCancelOnlyWhenClosableAndACancelClosesThenActs) {
  ManualScene scene;
  scene.Window.Window().show();
  LoadingPresenter& loading = scene.Floor->Dialogs.Loading;
  LoadingView& view = *loading.View();
  loading.ShowPopup("Searching", "For a rival", "Stop", false, {});
  scene.Play(400);
  auto* cancel = qobject_cast<ButtonView*>(FindItem(view, "cancel"));
  ASSERT_TRUE(cancel);
  EXPECT_FALSE(cancel->isVisible());

  int cancelled = 0;
  // Called again while still up, the same view takes the new closable flag and callback.
  loading.ShowPopup("Searching", "For a rival", "Stop", true, [&] {
    EXPECT_TRUE(view.Closing());
    ++cancelled;
  });
  scene.Play(400);
  EXPECT_TRUE(cancel->isVisible());
  Click(scene, *cancel);
  // The view is already closing, so this click must not run the callback again.
  Click(scene, *cancel);
  EXPECT_EQ(cancelled, 1);
  scene.Play(400);
  EXPECT_FALSE(view.isVisible());
}

TEST(Reconnect, ALostConnectionIsToldOverTheSplashAndItsButtonTriesAgain) {
  ManualScene scene;
  scene.Window.Window().show();
  ReactiveProperty<GameState> state{GameState::ConnectingToMaster};
  int reconnects = 0;
  WindowFloor& floor = *scene.Floor;
  ReconnectToMasterPopupSystem reconnect(state, floor.Dialogs.Popups, floor.Texts,
                                         scene.Game->Core.Timers, [&] { ++reconnects; });
  reconnect.Start();
  state.Set(GameState::MasterConnectionError);
  EXPECT_FALSE(floor.Dialogs.Popups.Current());  // a frame later
  scene.Play(400);
  CustomPopupView& shell = *floor.Dialogs.Renderer.View();
  ASSERT_TRUE(shell.IsShown());
  EXPECT_EQ(shell.Title(), "Connection lost");
  EXPECT_FALSE(shell.CloseButtonShown());
  Click(scene, *FindFirst<PopupButtonView>(shell));
  EXPECT_EQ(reconnects, 1);

  // Leaves the error and enters it again, so that the popup has a fresh change to react to.
  state.Set(GameState::ConnectingToMaster);
  state.Set(GameState::MasterConnectionError);
  scene.Play(400);
  state.Set(GameState::ConnectedToMaster);  // back by itself: the dialog goes
  scene.Play(400);
  EXPECT_FALSE(shell.IsShown());
}

}  // namespace
}  // namespace quarn
