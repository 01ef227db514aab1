#include <QTest>
#include <gmock/gmock.h>

#include "battle_view/hud/boss_reel_presenter.h"
#include "battle_view/hud/boss_reel_view.h"
#include "commands/match/match_records.h"
#include "hud_scene.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/tower_set/tower_set_element_presenter.h"
#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {
namespace {

TEST(BossReel, RollsSevenRoundsToTheBossDrawnThenFadesIntoTheBossPanel) {
  HudScene battle({.IsLive = true});
  auto* reel = battle.First<BossReelView>();
  auto* panel = battle.First<CurrentBossView>();
  ASSERT_TRUE(reel && panel);
  const MatchContext& match = battle.Match();
  ASSERT_TRUE(battle.Scene.PlayUntil([&] { return match.NextBoss != nullptr; }, 10000));
  const auto [icons, target] = battle.Scene.Floor->Hud.BossReel.Reel();
  ASSERT_FALSE(icons.isEmpty());
  EXPECT_EQ(reel->Icons(), icons);
  EXPECT_EQ(reel->CellCount(), icons.size() * 10);
  EXPECT_EQ(reel->StopCell(), target + icons.size() * 7);
  EXPECT_EQ(icons[target].toStdString(), match.NextBoss->IconAddress);
  EXPECT_EQ(panel->Icon().toStdString(), match.NextBoss->IconAddress);
  EXPECT_EQ(panel->BossName(),
            QString::fromStdString(battle.Scene.Floor->Texts.Get(match.NextBoss->Id + ".name")));

  // Over the game data's three seconds of lead: in by 0.6 s, stopped by 2.4 s, gone by 3.15 s.
  battle.Scene.Play(3200);
  EXPECT_FLOAT_EQ(static_cast<float>(reel->Position()), static_cast<float>(reel->StopCell()));
  EXPECT_DOUBLE_EQ(reel->ReelOpacity(), 0);
  EXPECT_DOUBLE_EQ(panel->property("panelOpacity").toDouble(), 1);
}

TEST(BossReel, ABossOutsideTheSegmentOrNoBossAtAllLeavesTheReelOnItsFirstPortrait) {
  HudScene battle;
  BossReelPresenter& presenter = battle.Scene.Floor->Hud.BossReel;
  MatchContext& match = battle.Match();
  const GameDataProvider& data = battle.Game().Data.GameData;
  for (const char* odd : {"mob.small", ""}) {
    match.NextBoss = *odd ? data.Mobs.Get(odd) : nullptr;
    const auto [icons, target] = presenter.Reel();
    EXPECT_FALSE(icons.isEmpty());
    EXPECT_EQ(target, 0) << odd;
  }
  // A reel with no portraits doesn't roll: the boss panel shows at once.
  auto* reel = battle.First<BossReelView>();
  reel->SetData({});
  reel->StartAnimation(3, 3000);
  EXPECT_EQ(reel->StopCell(), -1);
  EXPECT_DOUBLE_EQ(battle.First<CurrentBossView>()->property("panelOpacity").toDouble(), 1);
}

// The fingertip is the hand's top left: a tap and a drag put it on the very spot.
TEST(FingerPointer, TapsWhereItIsShownAndDragsFromSpotToSpot) {
  ManualScene scene;
  FingerPointerView hand(scene.Window.Window().contentItem());
  hand.setSize({100, 80});
  hand.ShowDragAnimation({0, 0}, {300, 0});
  EXPECT_EQ(hand.position(), QPointF(0, 0));
  scene.Play(3000);  // wait, tilt, wait, and most of the way
  EXPECT_GT(hand.x(), 200);
  EXPECT_DOUBLE_EQ(hand.rotation(), 25);
  scene.Play(400);  // at rest at the end, before it starts over
  EXPECT_EQ(hand.position(), QPointF(300, 0));

  // A tap hint stops the drag and bobs at its own place.
  hand.Show({20, 40}, -15);
  EXPECT_EQ(hand.position(), QPointF(20, 40));
  EXPECT_DOUBLE_EQ(hand.rotation(), -15);
  scene.Play(500);
  EXPECT_NEAR(hand.y(), 80, 2);
  scene.Play(500);
  EXPECT_NEAR(hand.y(), 40, 2);
  hand.Hide();
  EXPECT_FALSE(hand.isVisible());
  EXPECT_FALSE(hand.IsRunning());
}

TEST(TutorialOverlay, TheBattleTutorialsStepsShowTheirLinesAndPointAtTheBuildButton) {
  ManualScene scene({.EditSetup = [](ClientSetup& setup) {
    setup.Dev.OfflineMode = true;
    setup.Dev.SkipMenuTutorial = true;
  }});
  scene.Window.Window().show();
  HudScreen& hud = scene.Floor->Hud.Hud;
  const TutorialOverlay& overlay = scene.Game->Meta.TutorialOverlay;
  const bool pointed = scene.PlayUntil(
      [&] { return overlay.Pointer() == BattleTutorialStep::BuildTowersTutorial; }, 60000);
  ASSERT_TRUE(pointed) << overlay.MessageKey() << " status "
                       << static_cast<int>(scene.Game->Data.Match.GetContext().Status.Value())
                       << " hud " << (hud.Root != nullptr);
  scene.Play(100);
  auto* message = hud.First<TutorialMessageView>();
  auto* hand = hud.First<FingerPointerView>();
  ASSERT_TRUE(message && hand);
  EXPECT_EQ(message->Message().toStdString(), scene.Floor->Texts.Get(overlay.MessageKey()));
  EXPECT_TRUE(hand->isVisible());
  // The fingertip comes down onto the build button.
  auto* build = qobject_cast<ButtonView*>(FindItem(*hud.Root, "hud.build.button"));
  ASSERT_TRUE(build);
  scene.Play(400);
  const QPointF tip = hand->mapToItem(build, QPointF(0, 0));
  EXPECT_TRUE(build->contains(tip)) << tip.x() << ", " << tip.y();

  // Building as asked takes the hand away.
  Click(scene, *build);
  ASSERT_TRUE(scene.PlayUntil([&] { return overlay.Pointer() == BattleTutorialStep::None; }, 5000));
  scene.Play(100);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(message->Message().toStdString(), scene.Floor->Texts.Get(overlay.MessageKey()));
}

// The tutorial's last dialog is the common one: it waits for the dialog that is up instead of
// interrupting it, and only its button closes it.
TEST(TutorialOverlay, TheClosingDialogWaitsItsTurnAndOnlyItsButtonTakesItAway) {
  HudScene battle;
  PopupSystem& popups = battle.Scene.Floor->Dialogs.Popups;
  TutorialOverlay& overlay = battle.Game().Meta.TutorialOverlay;
  popups.Show(CreatePopup("Up first", false), false);
  overlay.ShowPopup({.TitleKey = "popup.tutorial.battle.done.title",
                     .DescriptionKey = "popup.tutorial.battle.done.description",
                     .ButtonKey = "popup.tutorial.battle.done.ok"});
  overlay.ShowMessage("");  // another change of the overlay asks for no second dialog
  battle.Scene.Play(400);
  EXPECT_EQ(battle.Dialog().Title(), "Up first");
  EXPECT_EQ(popups.Waiting(), 1);

  popups.Hide();
  battle.Scene.Play(400);
  const QString title = battle.Text("popup.tutorial.battle.done.title");
  EXPECT_EQ(battle.Dialog().Title(), title);
  EXPECT_FALSE(battle.Dialog().CloseButtonShown());
  QTest::mouseClick(&battle.Scene.Window.Window(), Qt::LeftButton, {}, QPoint(10, 10));
  battle.Scene.Play(400);
  EXPECT_EQ(battle.Dialog().Title(), title);

  ASSERT_TRUE(battle.PressInDialog(battle.Text("popup.tutorial.battle.done.ok")));
  battle.Scene.Play(400);
  EXPECT_FALSE(overlay.Popup());
  EXPECT_FALSE(popups.Current());
  EXPECT_EQ(popups.Waiting(), 0);
}

TEST(TowerSetElement, FlipsAtItsFirstDrawOnlyWhenAskedAndAlwaysWhenItsTowerChanges) {
  ManualScene scene;
  const GameDataProvider& data = scene.GameData;
  const TowerEntity& arrow = *data.Towers.Get("tower.arrow");
  const TowerEntity& fire = *data.Towers.Get("tower.fire");
  const TowerSetElementPresenter framed(&data.Settings.AssetSettings.TowerFrames.MediumFrames);
  const TowerSetElementPresenter bare;
  for (const bool animated : {false, true}) {
    TowerSetElementView tile(scene.Window.Window().contentItem());
    tile.setProperty("updateIconWithAnimation", animated);
    framed.Draw(tile, TowerModel{.Entity = &arrow, .Level = 3});
    EXPECT_EQ(tile.Level(), "Level 3");  // at once, before the sprites
    EXPECT_EQ(tile.IsFlipping(), animated);
    EXPECT_EQ(tile.Icon().isEmpty(), animated);
    scene.Play(450);
    EXPECT_EQ(tile.Icon().toStdString(), arrow.IconAddress);
    EXPECT_FALSE(tile.Frame().isEmpty());
    const QString frame = tile.Frame();

    bare.RedrawTower(tile, TowerModel{.Entity = &fire, .Level = 1});
    EXPECT_TRUE(tile.IsFlipping());
    scene.Play(100);
    EXPECT_EQ(tile.Icon().toStdString(), arrow.IconAddress);  // still turning away
    scene.Play(350);
    EXPECT_EQ(tile.Icon().toStdString(), fire.IconAddress);
    EXPECT_EQ(tile.Frame(), frame);  // no table, no new frame
    EXPECT_EQ(tile.TowerId().toStdString(), fire.Id);
    EXPECT_DOUBLE_EQ(tile.property("flipAngle").toDouble(), 0);
  }
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

TEST(TutorialOverlay, TheStackHintDragsFromASingleTowerToItsPartnerAndWithoutOneShowsNothing) {
  HudScene battle;
  TutorialOverlay& overlay = battle.Game().Meta.TutorialOverlay;
  auto* hand = battle.First<FingerPointerView>();
  ASSERT_TRUE(hand);
  battle.Coins(battle.Own()) = 1000;
  battle.Game().Battle.TowerSpawner.SpawnTower("tower.arrow", false);
  battle.Scene.Play(100);
  overlay.ShowTowerStackHelp();  // a single tower alone has no partner
  EXPECT_FALSE(hand->isVisible());

  battle.Game().Battle.TowerSpawner.SpawnTower("tower.arrow", false);
  battle.Scene.Play(100);
  ASSERT_EQ(battle.Own().SpawnedTowers.size(), 2);
  overlay.HideTowerStackHelp();
  overlay.ShowTowerStackHelp();
  ASSERT_TRUE(hand->isVisible());
  const SpawnedTowerModel& first = *battle.Own().SpawnedTowers[0];
  const QPointF start = hand->parentItem()->mapFromScene(
      battle.Boards().MapPositions.GetMapPositionInWindow(first.X, first.Y, false));
  EXPECT_NEAR(hand->x(), start.x(), 0.5);  // the fingertip on the tower's spot
  EXPECT_NEAR(hand->y(), start.y(), 0.5);

  overlay.HideTowerStackHelp();
  EXPECT_FALSE(hand->isVisible());
  // Towers of two stacks and more are never the hint's start.
  for (const auto& tower : battle.Own().SpawnedTowers) tower->Stacks = 2;
  overlay.ShowTowerStackHelp();
  EXPECT_FALSE(hand->isVisible());
}

}  // namespace
}  // namespace quarn
