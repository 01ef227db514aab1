/*
 * Checks what a board draws besides its walking mobs: objects lying on the path, numbers over hit
 * mobs and swirls where mobs are sent back. Each test invokes a command or calls a presenter
 * directly, plays the scene's clock on and reads the result from the actors or from the visible
 * views in the actor layer. Labels and swirls of both boards share that one layer, so a test
 * counts them across both boards and tells the board by position.
 */
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "commands/battleground/battleground_records.h"
#include "commands/mobs/mob_records.h"

namespace quarn {
namespace {

class GroundAndEffects : public testing::Test {
 protected:
  // The guid goes into the field of the side whose board the mob walks on, and the model is then
  // looked up in that same board's list. The half second played in between gives the mob its actor
  // and takes it some way along the path.
  std::shared_ptr<MobModel> Spawn(bool isEnemy) {
    const Guid guid = battle.Game().Core.Guids.New();
    SpawnMobCommandData spawn{.MobId = "mob.medium",
                              .SpawnTime = battle.Now(),
                              .SenderSide = !isEnemy,
                              .EnemySide = isEnemy,
                              .OverrideHealth = 500,
                              .IgnoreSpawnTimeOffset = true};
    (isEnemy ? spawn.EnemySideGuid : spawn.SenderSideGuid) = guid;
    battle.Game().Net.Invoker.Invoke(spawn);
    battle.Scene.Play(500);
    return FindActor((isEnemy ? battle.Enemy() : battle.Own()).SpawnedMobs, guid);
  }

  // Only visible views count, since a finished label is hidden and kept for reuse. The order is
  // that of the walk through the layer.
  template <class View>
  std::vector<View*> Shown() {
    std::vector<View*> views;
    WalkItems(*battle.Boards().Screen.ActorLayer(), [&](QQuickItem& item) {
      auto* view = qobject_cast<View*>(&item);
      if (view && view->isVisible()) views.push_back(view);
    });
    return views;
  }

  BattleScene battle;
};

TEST_F(GroundAndEffects, MinesAndSpikesLieAtTheirShareOfTheirBoardsPathAndGoWithTheirModels) {
  for (const bool isEnemy : {false, true}) {
    SCOPED_TRACE(isEnemy ? "enemy board" : "own board");
    const Guid mineGuid = battle.Game().Core.Guids.New();
    const Guid spikesGuid = battle.Game().Core.Guids.New();
    battle.Game().Net.Invoker.Invoke(SpawnMineCommandData{
        .MineGuid = mineGuid, .PositionProgress = 0.5f, .Damage = 5, .IsEnemy = isEnemy});
    // Lifetime is a moment on the battle's clock, not a length. Set 100 seconds ahead, it can't
    // run out during the test, so only the destroy command removes the spikes.
    battle.Game().Net.Invoker.Invoke(SpawnSpikesCommandData{.SpikesGuid = spikesGuid,
                                                            .SpawnTime = battle.Now(),
                                                            .Damage = 5,
                                                            .PositionProgress = 0.25f,
                                                            .Lifetime = battle.Now() + 100'000,
                                                            .IsEnemy = isEnemy});
    BattleContext& board = isEnemy ? battle.Enemy() : battle.Own();
    const auto mine = FindActor(board.Mines, mineGuid);
    const auto spikes = FindActor(board.Spikes, spikesGuid);
    ASSERT_TRUE(mine && spikes);
    MinePresenter& mines = isEnemy ? battle.Boards().EnemyMines : battle.Boards().OwnMines;
    SpikesPresenter& allSpikes = isEnemy ? battle.Boards().EnemySpikes : battle.Boards().OwnSpikes;
    // A QPointer turns null when its object is deleted, so the checks after the destroy commands
    // can ask whether an actor is gone without touching freed memory.
    QPointer<MineActor> mineActor = mines.GetSpawnedActor(mine.get());
    QPointer<SpikesActor> spikesActor = allSpikes.GetSpawnedActor(spikes.get());
    ASSERT_TRUE(mineActor && spikesActor);
    EXPECT_TRUE(mine->IsSpawned);
    const MobPositionService& positions = battle.Boards().MobPositions;
    EXPECT_EQ(mineActor->Position(), positions.GetProgressPosition(0.5f, isEnemy));
    EXPECT_EQ(spikesActor->Position(), positions.GetProgressPosition(0.25f, isEnemy));
    EXPECT_NEAR(mineActor->z(), 0.5, 1e-5);

    battle.Game().Net.Invoker.Invoke(DestroyMineCommandData{.MineId = mineGuid});
    battle.Game().Net.Invoker.Invoke(DestroySpikesCommandData{.SpikesGuid = spikesGuid});
    // One step is enough for the spikes' actor to be deleted; the mine's actor outlives its model
    // until the burst has played, within the next 600 ms.
    battle.Scene.Step();
    EXPECT_FALSE(spikesActor);
    ASSERT_TRUE(mineActor);  // it bursts first
    EXPECT_TRUE(mineActor->Bursting());
    battle.Scene.Play(600);
    EXPECT_FALSE(mineActor);
  }
}

// Hits where a number still rises add up in it, so a crowd under fire stays readable; a mob
// elsewhere has a number of its own, and one that has risen away adds up no more.
TEST_F(GroundAndEffects, AHitShowsItsDamageOverTheMobAndNearbyHitsAddUpInOneNumber) {
  const auto mob = Spawn(true);
  const auto far = Spawn(false);  // on the other board
  ASSERT_TRUE(mob && far);
  DamageLabelPresenter& labels = battle.Boards().Labels;
  labels.OnMobHit(*mob, {.Mob = mob->Guid, .Damage = 0}, false);
  EXPECT_TRUE(Shown<DamageLabel>().empty());
  labels.OnMobHit(*mob, {.Mob = mob->Guid, .Damage = 12}, false);
  labels.OnMobHit(*mob, {.Mob = mob->Guid, .Damage = 30, .IsCrit = true}, false);
  labels.OnMobHit(*far, {.Mob = far->Guid, .Damage = 7}, false);
  // No time passes between the hits, so the first number is still rising and 12 + 30 gives "42".
  // The hit of 0 made no label.
  std::vector<DamageLabel*> shown = Shown<DamageLabel>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Text(), "42");  // a critical hit's number is like any other
  EXPECT_EQ(shown[1]->Text(), "7");
  const MobActor* actor = battle.Boards().EnemyMobs.GetSpawnedActor(mob.get());
  EXPECT_EQ(shown[0]->Position().toVector2D(), actor->Position().toVector2D());

  // Both numbers have now run their course. The same mob hit again must start afresh at "5", not
  // go on to "47".
  battle.Scene.Play(DamageLabel::PlayMs + 100);
  EXPECT_TRUE(Shown<DamageLabel>().empty());
  labels.ShowText({100, 100, 0}, "Max.");
  labels.OnMobHit(*mob, {.Mob = mob->Guid, .Damage = 5}, false);
  shown = Shown<DamageLabel>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_THAT((std::vector{shown[0]->Text(), shown[1]->Text()}),
              testing::UnorderedElementsAre("Max.", "5"));
  // Four labels were shown in all, two at a time, so the second pair reused the views of the
  // first.
  EXPECT_EQ(labels.PoolSize(), 2);
}

// The swirl is drawn where the mob stands, whichever board sent it back.
TEST_F(GroundAndEffects, AMobSentBackSwirlsOnItsOwnBoardAndShrinksAwayWhileItMoves) {
  const auto mob = Spawn(true);
  ASSERT_TRUE(mob);
  MobActor* actor = battle.Boards().EnemyMobs.GetSpawnedActor(mob.get());
  ASSERT_TRUE(actor);
  // The command is given the mob and a cell but no side, so the board has to be found from the
  // mob.
  battle.Game().Net.Invoker.Invoke(
      ResetMobPositionCommandData{.MobGuid = mob->Guid, .CellIndex = 2});
  EXPECT_TRUE(actor->IsBusy());
  const std::vector<TeleportActor*> swirls = Shown<TeleportActor>();
  ASSERT_EQ(swirls.size(), 1u);
  const QVector3D at = battle.Boards().MobPositions.GetMobPosition(*mob, true);
  EXPECT_EQ(swirls.front()->Position().toVector2D(), at.toVector2D());
  // The swirl was compared with a computed position; this makes sure that the position itself lies
  // on the enemy board.
  EXPECT_TRUE(battle.Boards().MapPositions.BoardRect(true).contains(at.toPointF()));

  battle.Scene.Play(TeleportActor::PlayMs + 100);
  EXPECT_FALSE(actor->IsBusy());
  EXPECT_TRUE(Shown<TeleportActor>().empty());

  // A hit that teleports swirls at the mob's actor; without an actor, nothing.
  battle.Boards().Teleports.OnMobHit(
      *mob, {.Mob = mob->Guid, .Damage = 1, .Effects = std::vector{DamageEffect::Teleport}}, false);
  EXPECT_EQ(Shown<TeleportActor>().size(), 1u);
  // The copy has a new guid and its own address, so no actor belongs to it. The count stays at the
  // one swirl still playing.
  MobModel stranger = *mob;
  stranger.Guid = battle.Game().Core.Guids.New();
  battle.Boards().Teleports.OnMobHit(
      stranger, {.Mob = stranger.Guid, .Effects = std::vector{DamageEffect::Teleport}}, true);
  EXPECT_EQ(Shown<TeleportActor>().size(), 1u);
}

}  // namespace
}  // namespace quarn
