/*
 * Drives a battle through its window with synthetic mouse events and compares what the tower
 * actors show with what the battle's records hold. A test builds towers through the battle's own
 * spawner, presses, moves and releases the left button over their cells, and then lets the scene
 * play on. The tower models are shared pointers kept by the test, so a tower that has left the
 * board can still be read. A drop is not the end of the matter: stackings wait and actors glide,
 * so the tests choose whether to look right after the release or after a further Play.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "battle_view/actors/tower_outline.h"
#include "commands/economy/wallet_records.h"
#include "commands/towers/tower_records.h"

namespace quarn {
namespace {

/// A battle against a still bot, with towers built where the game puts them and dragged about by
/// the window's own mouse events.
class OwnTowers : public testing::Test {
 protected:
  // The deck has to hold the ids that the tests build: the arrow, the fire and the movable tower.
  explicit OwnTowers(const BattleOptions& options = {.Deck = {"tower.arrow", "tower.fire",
                                                              "tower.movable", "tower.ice",
                                                              "tower.wind"}})
      : _battle(options) {}

  // Hands back the last tower of the own list, so it relies on the spawn having succeeded and
  // added its tower at the end. The step gives the scene a frame in which to draw it before a test
  // asks for its actor.
  std::shared_ptr<SpawnedTowerModel> Build(std::string_view id) {
    Game().Battle.TowerSpawner.SpawnTower(id, false);
    _battle.Scene.Step();
    return _battle.Own().SpawnedTowers.back();
  }

  // Looks the actor up by its model at every call, which matters after a stacking or a sync, when
  // an earlier pointer may no longer be the tower's actor.
  SpawnedTowerActor* ActorOf(const SpawnedTowerModel& tower) {
    return _battle.Scene.Floor->Towers.OwnTowers.ActorOf(tower);
  }

  // Reads nothing but X and Y, so a bare model with a cell set will do. The point follows the
  // model's present cell: take it before a swap or stacking if the old place is meant. It is in
  // whole pixels, as the mouse events need.
  QPoint WindowPoint(const SpawnedTowerModel& tower) {
    return _battle.Boards().MapPositions.GetMapPositionInWindow(tower.X, tower.Y, false).toPoint();
  }

  void Press(QPoint at) {
    QTest::mousePress(&_battle.Scene.Window.Window(), Qt::LeftButton, {}, at);
    _battle.Scene.Step();
  }
  /// The pointer moves there over a few frames, as a finger does.
  void MoveTo(QPoint from, QPoint to) {
    // Multiplying before dividing makes the last move land exactly on the target. An offset of
    // (30, -70) is walked as (6, -14), (12, -28), (18, -42), (24, -56), (30, -70).
    for (int i = 1; i <= 5; ++i) {
      QTest::mouseMove(&_battle.Scene.Window.Window(), from + (to - from) * i / 5, 1);
      _battle.Scene.Step();
    }
  }
  void Release(QPoint at) {
    QTest::mouseRelease(&_battle.Scene.Window.Window(), Qt::LeftButton, {}, at);
    _battle.Scene.Step();
  }
  // Returns one frame after the release, when a stacking is still waiting. A test can therefore
  // change the towers in between, and has to Play on to see the outcome.
  void Drag(const SpawnedTowerModel& from, QPoint to) {
    const QPoint start = WindowPoint(from);
    Press(start);
    MoveTo(start, to);
    Release(to);
  }

  // Asks the battle's list and not the model: a dropped tower has IsSpawned false while it is
  // still listed.
  bool OnBoard(const Guid& tower) {
    return FindActor(_battle.Own().SpawnedTowers, tower) != nullptr;
  }

  Client& Game() { return _battle.Game(); }

  BattleScene _battle;
};

TEST_F(OwnTowers, ABuiltTowerIsDrawnOnItsCellAndOnlyThenCountsAsShown) {
  const auto tower = Build("tower.arrow");
  SpawnedTowerActor* actor = ActorOf(*tower);
  ASSERT_TRUE(actor);
  EXPECT_TRUE(tower->IsSpawned);
  // Converting to a QPointF drops the depth, so only the place on the plane is compared.
  const QVector3D cell = _battle.Boards().MapPositions.GetMapPosition(tower->X, tower->Y, false);
  EXPECT_EQ(actor->Position().toPointF(), cell.toPointF());
  EXPECT_EQ(actor->IconAddress(), "Sprites/Towers/arrow");
  EXPECT_EQ(actor->FrameAddress(), "Sprites/Frames/Battle/common_1");
}

TEST_F(OwnTowers, DroppingATowerOnALikeOneStacksThemIntoOneOfTheNextLevel) {
  const auto dragged = Build("tower.arrow");
  const auto other = Build("tower.fire");
  const auto partner = Build("tower.arrow");
  const QPoint start = WindowPoint(*dragged);
  // Drag would release at once, and the marks can be read only while the tower is held.
  Press(start);
  // While held, the partner is marked and the tower of another kind dimmed.
  EXPECT_TRUE(ActorOf(*partner)->Marked());
  EXPECT_FALSE(ActorOf(*partner)->Dimmed());
  EXPECT_TRUE(ActorOf(*other)->Dimmed());
  const QPoint target = WindowPoint(*partner);
  MoveTo(start, target);
  _battle.Scene.Play(200);  // the offset has glided away: the tower sits under the pointer
  // The actor's position is in the layer's coordinates and the target in the window's, hence the
  // mapping. The tolerance of 1 covers the rounding to whole pixels.
  const QPointF held = _battle.Boards().Screen.ActorLayer()->mapFromScene(target);
  EXPECT_NEAR(ActorOf(*dragged)->Position().x(), held.x(), 1);
  EXPECT_NEAR(ActorOf(*dragged)->Position().y(), held.y(), 1);

  Release(target);
  EXPECT_FALSE(dragged->IsSpawned);  // it fires no more while the stacking waits
  EXPECT_TRUE(OnBoard(dragged->Guid));
  EXPECT_FALSE(ActorOf(*other)->Dimmed());
  // The stacking happens during this Play and not at the release. Both towers then leave the list,
  // and a new one at its end stands on the partner's cell.
  _battle.Scene.Play(120);
  EXPECT_FALSE(OnBoard(dragged->Guid));
  EXPECT_FALSE(OnBoard(partner->Guid));
  const auto& result = _battle.Own().SpawnedTowers.back();
  EXPECT_EQ(result->Stacks, 2);
  EXPECT_EQ(result->X, partner->X);
  EXPECT_EQ(result->Y, partner->Y);
  SpawnedTowerActor* drawn = ActorOf(*result);
  ASSERT_TRUE(drawn);
  EXPECT_THAT(drawn->FrameAddress().toStdString(), testing::EndsWith("_2"));
  EXPECT_EQ(_battle.Scene.Floor->Towers.OwnTowers.ActorCount(), 2);  // the result and the other
}

TEST_F(OwnTowers, ARefusedStackingBringsTheTowerBackAndItFiresAgain) {
  const auto dragged = Build("tower.arrow");
  const auto partner = Build("tower.arrow");
  Drag(*dragged, WindowPoint(*partner));
  ASSERT_FALSE(dragged->IsSpawned);
  // Written straight into the shared model, so no command announces the change and the refusal has
  // to come from a second look at the pair when the stacking is due.
  partner->Stacks = 2;  // in the moment before the stacking, the pair stops matching
  _battle.Scene.Play(120);
  EXPECT_TRUE(OnBoard(dragged->Guid));
  EXPECT_TRUE(dragged->IsSpawned);
  // The tower counts as spawned again before its actor must be home, so the drawing is checked
  // after a further wait.
  _battle.Scene.Play(300);
  SpawnedTowerActor* actor = ActorOf(*dragged);
  ASSERT_TRUE(actor);
  EXPECT_TRUE(actor->isVisible());
  EXPECT_NEAR(actor->scale(), 1, 1e-6);
  const QVector3D cell =
      _battle.Boards().MapPositions.GetMapPosition(dragged->X, dragged->Y, false);
  EXPECT_EQ(actor->Position().toPointF(), cell.toPointF());
}

TEST_F(OwnTowers, OtherReleasesLetTheTowerGlideBackToItsCell) {
  const auto dragged = Build("tower.arrow");
  const auto stranger = Build("tower.fire");
  const auto high = Build("tower.arrow");
  // Set by hand, this gives a tower of the same kind and another level without a stacking to
  // produce it.
  high->Stacks = 2;
  const QVector3D home =
      _battle.Boards().MapPositions.GetMapPosition(dragged->X, dragged->Y, false);
  // Onto itself (a tap), onto a tower of another kind, onto one of another level.
  for (const SpawnedTowerModel* onto : {dragged.get(), stranger.get(), high.get()}) {
    Drag(*dragged, WindowPoint(*onto));
    _battle.Scene.Play(200);
    EXPECT_TRUE(dragged->IsSpawned);
    EXPECT_EQ(ActorOf(*dragged)->Position().toPointF(), home.toPointF());
    EXPECT_NEAR(ActorOf(*dragged)->scale(), 1, 1e-6);  // the lift has ended too
    EXPECT_FALSE(ActorOf(*stranger)->Dimmed());
    EXPECT_FALSE(_battle.Scene.Floor->Towers.Drag.IsDragging());
  }
  EXPECT_EQ(_battle.Own().SpawnedTowers.size(), 3u);
}

TEST_F(OwnTowers, APressOnAnEmptyTileStartsNothingAndATopLevelTowerMergesWithNone) {
  const auto top = Build("tower.arrow");
  const auto twin = Build("tower.arrow");
  SpawnedTowerModel empty;  // a cell beside the first tower that nothing stands on
  // Takes the left neighbour, or the right one at the border: X 3 gives 2, and X 0 gives 1. The
  // spawner chose the cells, so the assertion makes sure that this one is free.
  empty.X = top->X == 0 ? 1 : top->X - 1;
  empty.Y = top->Y;
  ASSERT_FALSE(std::ranges::any_of(_battle.Own().SpawnedTowers, [&](const auto& tower) {
    return tower->X == empty.X && tower->Y == empty.Y;
  }));
  Press(WindowPoint(empty));
  EXPECT_FALSE(_battle.Scene.Floor->Towers.Drag.IsDragging());
  EXPECT_FALSE(ActorOf(*top)->Dimmed());
  Release(WindowPoint(empty));

  // Equal kind and equal stacks would make these two a pair, so the cap alone keeps them apart. It
  // is set before the press, which is when the marks are expected to appear.
  top->Stacks = twin->Stacks = MaxTowerStacks;
  Press(WindowPoint(*top));
  EXPECT_TRUE(ActorOf(*top)->Dimmed());  // itself included: it can take no partner
  EXPECT_TRUE(ActorOf(*twin)->Dimmed());
  EXPECT_FALSE(ActorOf(*twin)->Marked());
  MoveTo(WindowPoint(*top), WindowPoint(*twin));
  Release(WindowPoint(*twin));
  _battle.Scene.Play(200);
  EXPECT_TRUE(OnBoard(top->Guid) && OnBoard(twin->Guid));
  EXPECT_TRUE(top->IsSpawned);
}

// A sync while the tower is held redraws it where it is; only a tower no one holds is walked home.
TEST_F(OwnTowers, ABuildWhileATowerIsHeldLeavesItUnderThePointer) {
  const auto dragged = Build("tower.arrow");
  const QPoint start = WindowPoint(*dragged);
  Press(start);
  MoveTo(start, start + QPoint(30, -70));
  // Lets the grip offset run out first. The position is then at rest and can be compared exactly
  // after the build.
  _battle.Scene.Play(200);
  const QPointF held = ActorOf(*dragged)->Position().toPointF();
  Build("tower.fire");
  // A radius near zero shows that the build did redraw the held tower; without this the unchanged
  // position would prove little.
  EXPECT_LT(ActorOf(*dragged)->Outline()->Radius(), 0.5);  // its outline unfolds anew
  _battle.Scene.Play(100);
  EXPECT_EQ(ActorOf(*dragged)->Position().toPointF(), held);
  Release(start + QPoint(30, -70));
}

TEST_F(OwnTowers, AMovableTowerDroppedOnOneItCantStackWithSwapsCellsWithIt) {
  const auto movable = Build("tower.movable");
  const auto other = Build("tower.fire");
  // Copied before the drag, because the swap rewrites X and Y in the same models.
  const MapCell from{movable->X, movable->Y};
  const MapCell to{other->X, other->Y};
  Drag(*movable, WindowPoint(*other));
  _battle.Scene.Play(300);
  // The outer parentheses keep the comma within the braces from splitting the macro's arguments.
  EXPECT_EQ((MapCell{movable->X, movable->Y}), to);
  EXPECT_EQ((MapCell{other->X, other->Y}), from);
  const MapPositionService& positions = _battle.Boards().MapPositions;
  EXPECT_EQ(ActorOf(*movable)->Position().toPointF(),
            positions.GetMapPosition(to.X, to.Y, false).toPointF());
  EXPECT_EQ(ActorOf(*other)->Position().toPointF(),
            positions.GetMapPosition(from.X, from.Y, false).toPointF());
  EXPECT_TRUE(movable->IsSpawned);
}

TEST_F(OwnTowers, TheBattlesEndLetsGoOfTheTowerAndALaterReleaseRaisesNoError) {
  const auto dragged = Build("tower.arrow");
  const auto partner = Build("tower.arrow");
  const QPoint start = WindowPoint(*dragged);
  Press(start);
  MoveTo(start, WindowPoint(*partner));
  // The battle ends with the tower held over a matching partner, so a release that still counted
  // would stack the two and leave fewer than two towers.
  _battle.Match().Status.Set(BattleStatus::Finished);
  _battle.Scene.Step();
  EXPECT_FALSE(_battle.Scene.Floor->Towers.Drag.IsDragging());
  Release(WindowPoint(*partner));  // an error line here would fail the test
  _battle.Scene.Play(200);
  EXPECT_EQ(_battle.Own().SpawnedTowers.size(), 2u);
}

TEST_F(OwnTowers, APowerUpFloatsAWordOverEachTowerOfItsKindAndProduceShowsItsAmount) {
  const auto first = Build("tower.arrow");
  // Gets no word of its own: a label over this tower would be a fourth entry and fail the match
  // below.
  Build("tower.fire");
  const auto second = Build("tower.arrow");
  Game().Net.Invoker.Invoke(PowerUpTowerCommandData{
      .TowerId = std::string("tower.arrow"), .TargetPlayerId = Game().Data.Match.LocalPlayerId()});
  Game().Net.Invoker.Invoke(TowerGiveBattleItemCommandData{
      {{.ItemId = std::string("item.coin"), .Amount = 5}}, first->Guid});
  _battle.Scene.Step();
  std::vector<std::pair<QString, QPointF>> shown;
  // Collects the visible labels from the whole item tree. Items of other types give a null cast
  // and are passed over.
  WalkItems(*_battle.Boards().Screen.ActorLayer(), [&](QQuickItem& item) {
    if (auto* label = qobject_cast<DamageLabel*>(&item); label && label->isVisible())
      shown.emplace_back(label->Text(), label->Position().toPointF());
  });
  const MapPositionService& positions = _battle.Boards().MapPositions;
  const auto over = [&](const SpawnedTowerModel& tower) {
    return positions.GetMapPosition(tower.X, tower.Y, false).toPointF();
  };
  EXPECT_THAT(shown, testing::UnorderedElementsAre(
                         std::pair{QString("Kindled!"), over(*first)},
                         std::pair{QString("Kindled!"), over(*second)},
                         std::pair{QString("+5<sprite name=item.coin>"), over(*first)}));
}

}  // namespace
}  // namespace quarn
