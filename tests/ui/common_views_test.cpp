/*
 * Drives the switch and the hold view with real mouse events in a scene whose time moves only by
 * Play, and checks which states their callbacks hear, in order.
 */
#include <QQmlComponent>
#include <QTest>
#include <gmock/gmock.h>

#include "support/scene_clicks.h"
#include "ui/common/hold_view.h"
#include "ui/common/switch_view.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(CommonViews, ASwitchToggledTwiceEndsInTheSecondStateAndReportsEachAtOnce) {
  ManualScene scene;
  scene.Window.Window().show();
  auto* toggle = qobject_cast<SwitchView*>(scene.Floor->Assets.Instantiate(
      "Brindlemoor/Ui/common/Switch", &scene.Window.ScreenLayer(), false));
  ASSERT_TRUE(toggle);
  // Lifts the switch above its siblings, so that the clicks land on it.
  toggle->setZ(100);
  std::vector<bool> heard;
  toggle->SetOnStateChangedCallback([&](bool on) { heard.push_back(on); });
  toggle->SetIsActive(true);  // from code: redrawn at once, and not reported
  // Positions are fractions of the width: when on, the thumb's right edge is at 1.
  EXPECT_DOUBLE_EQ(toggle->ThumbLeft(), 1 - toggle->property("thumbWidth").toReal());
  EXPECT_TRUE(heard.empty());

  Click(scene, *toggle);
  // Too short for the slide to end, so the second click arrives in the middle of it.
  scene.Play(60);  // the thumb is on its way
  Click(scene, *toggle);
  EXPECT_THAT(heard, ElementsAre(false, true));
  // Long enough for the thumb to settle, which must be at the state clicked last.
  scene.Play(400);
  EXPECT_TRUE(toggle->IsActive());
  EXPECT_DOUBLE_EQ(toggle->ThumbLeft(), 1 - toggle->property("thumbWidth").toReal());
  EXPECT_DOUBLE_EQ(toggle->ActiveAlpha(), 1);
}

TEST(CommonViews, AHoldReportsItsPressAndFalseOnLeavingAndAgainOnRelease) {
  ManualScene scene;
  scene.Window.Window().show();
  HoldView hold(&scene.Window.ScreenLayer());
  hold.setSize({200, 200});
  hold.setZ(100);
  std::vector<bool> heard;
  hold.SetHoldChangeListener([&](bool held) { heard.push_back(held); });
  QQuickWindow& window = scene.Window.Window();
  // The view is 200 wide and high, so 100 lies in its middle and 300 beyond its edge.
  const QPoint inside = hold.mapToScene({100, 100}).toPoint();
  const QPoint outside = hold.mapToScene({300, 300}).toPoint();
  QTest::mousePress(&window, Qt::LeftButton, {}, inside);
  QTest::mouseMove(&window, outside, 20);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, outside);
  // Leaving gives the first false and the release the second, so a listener must accept false
  // twice in a row.
  EXPECT_THAT(heard, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace quarn
