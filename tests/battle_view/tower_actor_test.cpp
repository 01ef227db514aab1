/*
 * Checks how towers and bullets are drawn: first the table that picks a frame sprite and logs bad
 * input, then live actors as their animations run. ActorTemplates creates an actor from its
 * address in a ManualScene, and the tests move that scene's time on with Play, so each expected
 * value belongs to a moment of an animation.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "app/window/manual_scene.h"
#include "battle_view/actors/bullet_actor.h"
#include "battle_view/actors/spawned_tower_actor.h"
#include "battle_view/actors/tower_battle_frame.h"
#include "battle_view/actors/tower_outline.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::HasSubstr;

TEST(TowerBattleFrames, ChoosesTheFrameOfTheQualityAndStackLevel) {
  const TowerBattleFrames frames = TowerBattleFrames::Drawn();
  struct Case {
    TowerQuality Quality;
    int Level;
    std::string Frame;
    std::string Error;  // a part of the error line, or none
  };
  // Levels are clamped to 1 to 5, but only the low side is reported: 7 quietly becomes 5, while 0
  // becomes 1 with an error. An unknown quality falls back to common and keeps its level, so None
  // at 2 gives common_2.
  const Case cases[] = {
      {TowerQuality::Common, 1, "Sprites/Frames/Battle/common_1", ""},
      {TowerQuality::Legendary, 5, "Sprites/Frames/Battle/legendary_5", ""},
      // The stacking boss lifts towers above the highest level: they keep the highest frame.
      {TowerQuality::Epic, 7, "Sprites/Frames/Battle/epic_5", ""},
      {TowerQuality::Rare, 0, "Sprites/Frames/Battle/rare_1",
       "invalid value 0. Must be in range [1.5.]"},
      {TowerQuality::None, 2, "Sprites/Frames/Battle/common_2", "quality None. Draw default"},
  };
  for (const Case& test : cases) {
    // A new capture for each case, so the error count below starts from zero.
    LogCapture log;
    EXPECT_EQ(frames.FrameFor(test.Quality, test.Level), test.Frame) << test.Frame;
    if (test.Error.empty()) {
      EXPECT_TRUE(log.Errors.empty()) << test.Frame;
    } else {
      ASSERT_EQ(log.Errors.size(), 1u) << test.Frame;
      EXPECT_THAT(log.Errors[0], HasSubstr(test.Error));
    }
  }
  TowerBattleFrames empty;
  // The quality has an entry but no frames in it, so there is nothing to clamp to: the result is
  // an empty address and one error line.
  empty.Frames[TowerQuality::Common] = {};
  LogCapture log;
  EXPECT_EQ(empty.FrameFor(TowerQuality::Common, 1), "");
  ASSERT_EQ(log.Errors.size(), 1u);
  EXPECT_THAT(log.Errors[0], HasSubstr("frames for quality Common is empty"));
}

/// A scene with one layer to put actors on.
class ActorTemplates : public testing::Test {
 protected:
  // Null means either that nothing was created or that the created item is not a View, so callers
  // assert before use.
  template <class View>
  View* Make(const char* address) {
    QQuickItem* item =
        _scene.Floor->Assets.Instantiate(address, &_scene.Window.DialogLayer(), false);
    return item ? qobject_cast<View*>(item) : nullptr;
  }
  const TowerEntity& Tower(std::string_view id) { return *_scene.GameData.Towers.Get(id); }

  // The test framework builds a new fixture for each test, so no actor or elapsed time carries
  // over from one to the next.
  ManualScene _scene;
};

TEST_F(ActorTemplates, TheOutlineUnfoldsFromSmallToWholeWithACornerPerStack) {
  auto* actor = Make<SpawnedTowerActor>("Brindlemoor/BattleView/actors/Tower");
  ASSERT_TRUE(actor);
  // The same actor is drawn twice, so the second pass also shows that a redraw starts the
  // unfolding over from the small radius. One stack gives a triangle, five stacks give seven
  // corners.
  for (const int stacks : {1, 5}) {
    DrawTower(*actor, Tower("tower.fire"), stacks, TowerBattleFrames::Drawn());
    TowerOutline* outline = actor->Outline();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->Vertexes().size(), static_cast<std::size_t>(stacks + 2));
    EXPECT_DOUBLE_EQ(outline->Radius(), 0.2);
    EXPECT_DOUBLE_EQ(outline->StartAngle(), -std::numbers::pi / 2);
    _scene.Play(280);  // a frame to start, and the quarter second
    // The radius grows from 0.2 to 0.5 while the outline makes half a turn, from -pi/2 to pi/2.
    // The first corner thus ends at (0.5 cos(pi/2), 0.5 sin(pi/2)), which is (0, 0.5).
    EXPECT_DOUBLE_EQ(outline->Radius(), 0.5);
    EXPECT_DOUBLE_EQ(outline->StartAngle(), std::numbers::pi / 2);
    // The first corner points up at the end, whatever the count.
    EXPECT_NEAR(outline->Vertexes()[0].x(), 0, 1e-9);
    EXPECT_NEAR(outline->Vertexes()[0].y(), 0.5, 1e-9);
    EXPECT_EQ(outline->Color(), QColor::fromRgbF(1.0f, 0.35f, 0.17f, 1));
  }
  // These hold what the last draw left, the one with five stacks, hence common_5.
  EXPECT_EQ(actor->IconAddress(), "Sprites/Towers/fire");
  EXPECT_EQ(actor->FrameAddress(), "Sprites/Frames/Battle/common_5");
}

TEST_F(ActorTemplates, AHiddenTowerShrinksAwayAndComesBackWhenShown) {
  auto* actor = Make<SpawnedTowerActor>("Brindlemoor/BattleView/actors/Tower");
  ASSERT_TRUE(actor);
  _scene.Play(300);
  EXPECT_DOUBLE_EQ(actor->scale(), 1);
  // Hiding starts from a selected tower, and showing it again must still bring the scale back to
  // 1.
  actor->Select();
  actor->Hide();
  _scene.Play(300);
  EXPECT_FALSE(actor->isVisible());
  EXPECT_DOUBLE_EQ(actor->scale(), 0);
  actor->Show();
  _scene.Play(300);
  EXPECT_TRUE(actor->isVisible());
  EXPECT_NEAR(actor->scale(), 1, 1e-9);
}

TEST_F(ActorTemplates, ABulletTakesItsTowersColourAndIsFreeOnlyAfterItsBlast) {
  auto* bullet = Make<BulletActor>("Brindlemoor/BattleView/actors/FireBullet");
  ASSERT_TRUE(bullet);
  auto tower = CreateSpawnedTower(Tower("tower.fire"), _scene.Game->Core.Guids.New(), 0, 0);
  // The source is set before Activate, because the tint checked below comes from that tower.
  bullet->Source = tower;
  bullet->Activate();
  EXPECT_TRUE(bullet->IsUsing);
  EXPECT_TRUE(bullet->isVisible());
  EXPECT_EQ(bullet->property("tint").value<QColor>(), QColor("#FF5A2B"));
  int deactivated = 0;
  // Deactivate only starts the blast. The bullet stays visible and in use until the blast ends,
  // some time between 200 and 500 ms here, and the callback runs once by then.
  bullet->Deactivate([&] { ++deactivated; });
  EXPECT_TRUE(bullet->Exploding());
  _scene.Play(200);
  EXPECT_TRUE(bullet->IsUsing);  // its blast still shows
  EXPECT_EQ(deactivated, 0);
  _scene.Play(300);
  EXPECT_FALSE(bullet->IsUsing);
  EXPECT_FALSE(bullet->isVisible());
  EXPECT_EQ(deactivated, 1);
}

}  // namespace
}  // namespace quarn
