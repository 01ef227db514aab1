/*
 * Follows mobs from the command that spawns them to the actor that draws them, through walking,
 * freezing, death and the close of the battle. A command changes the model in its board's list,
 * and that board's presenter keeps an actor for the model, found by the model's address. Health
 * texts and freezes are read straight after their command, while a new actor or a new position is
 * read only after the scene has stepped.
 */
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "commands/match/match_records.h"
#include "commands/mobs/mob_records.h"

namespace quarn {
namespace {

/// A still battle with a way to send mobs down either board.
class MobActors : public testing::Test {
 protected:
  /// The mob's model on that board.
  std::shared_ptr<MobModel> Spawn(bool isEnemy, std::string_view mobId = "mob.small",
                                  int delayMs = 0, int health = 50) {
    const Guid guid = battle.Game().Core.Guids.New();
    // A delay moves only the spawn time: the model is listed on its board at once and can be
    // returned before the mob sets out. The fixed health lets tests reckon exactly, as in 50 - 20
    // = 30.
    SpawnMobCommandData spawn{.MobId = std::string(mobId),
                              .SpawnTime = battle.Now() + delayMs,
                              .SenderSide = !isEnemy,
                              .EnemySide = isEnemy,
                              .OverrideHealth = health,
                              .IgnoreSpawnTimeOffset = true};
    (isEnemy ? spawn.EnemySideGuid : spawn.SenderSideGuid) = guid;
    battle.Game().Net.Invoker.Invoke(spawn);
    BattleContext& board = isEnemy ? battle.Enemy() : battle.Own();
    // No time is played here, so mobs spawned in a row start at the same moment and stand on one
    // spot. Callers step the scene before they ask for the actor.
    return FindActor(board.SpawnedMobs, guid);
  }

  MobActorPresenter& Mobs(bool isEnemy) {
    return isEnemy ? battle.Boards().EnemyMobs : battle.Boards().OwnMobs;
  }
  // Null when that board has no actor for the mob. The lookup goes by address, so the caller's
  // shared pointer must keep the model alive.
  MobActor* ActorOf(bool isEnemy, const std::shared_ptr<MobModel>& mob) {
    return Mobs(isEnemy).GetSpawnedActor(mob.get());
  }

  BattleScene battle;
};

TEST_F(MobActors, EachBoardShowsItsOwnMobsWalkingWhereThePathPutsThem) {
  for (const bool isEnemy : {false, true}) {
    SCOPED_TRACE(isEnemy ? "enemy board" : "own board");
    const auto mob = Spawn(isEnemy);
    ASSERT_TRUE(mob);
    battle.Scene.Step();
    MobActor* actor = ActorOf(isEnemy, mob);
    ASSERT_TRUE(actor);
    EXPECT_TRUE(mob->IsSpawned);
    EXPECT_FALSE(Mobs(!isEnemy).GetSpawnedActor(mob.get()));
    EXPECT_EQ(actor->property("icon").toString(), "Sprites/Mobs/small");
    EXPECT_EQ(actor->HealthText(), "50");

    battle.Scene.Play(1500);
    EXPECT_TRUE(actor->IsShown() && actor->isVisible());
    // The expected place is worked out from the model at the same moment, so the check holds
    // whatever path or speed the settings give.
    const QVector3D expected = battle.Boards().MobPositions.GetMobPosition(*mob, isEnemy);
    EXPECT_NEAR(actor->Position().x(), expected.x(), 0.5);
    EXPECT_NEAR(actor->Position().y(), expected.y(), 0.5);
    const QRectF rect = battle.Boards().MapPositions.BoardRect(isEnemy);
    EXPECT_TRUE(rect.contains(actor->Position().toPointF()));
  }
}

TEST_F(MobActors, AMobWaitsHiddenForItsTimeButABossShowsAtOnce) {
  const auto late = Spawn(false, "mob.small", 500);
  const auto boss = Spawn(false, "mob.boss.simple", 500, 900);
  battle.Scene.Step();
  MobActor* lateActor = ActorOf(false, late);
  MobActor* bossActor = ActorOf(false, boss);
  ASSERT_TRUE(lateActor && bossActor);
  EXPECT_FALSE(lateActor->IsShown());
  EXPECT_TRUE(bossActor->IsShown());
  EXPECT_TRUE(bossActor->property("boss").toBool());
  // A step and 400 ms are still short of the 500 ms delay; 200 ms more are past it.
  battle.Scene.Play(400);
  EXPECT_FALSE(lateActor->IsShown());
  battle.Scene.Play(200);
  EXPECT_TRUE(lateActor->IsShown());
}

TEST_F(MobActors, AKilledMobPlaysItsDeathAndItsActorGoesWithItsModel) {
  const auto mob = Spawn(false);
  battle.Scene.Play(100);
  // The actor is deleted later in this test, and a QPointer shows that by turning null.
  QPointer<MobActor> actor = ActorOf(false, mob);
  ASSERT_TRUE(actor);
  battle.Game().Net.Invoker.Invoke(
      HitMobCommandData{.MobGuid = mob->Guid, .Damage = 20, .DamageTime = battle.Now()});
  EXPECT_EQ(actor->HealthText(), "30");
  // 30 - 30 leaves no health: the actor is dead at once and its label empties, though it stays
  // visible until its death has played.
  battle.Game().Net.Invoker.Invoke(
      HitMobCommandData{.MobGuid = mob->Guid, .Damage = 30, .DamageTime = battle.Now()});
  EXPECT_TRUE(actor->IsDead());
  EXPECT_EQ(actor->HealthText(), "");
  battle.Scene.Play(500);
  EXPECT_FALSE(actor->isVisible());
  // The dead stay listed for a while; the next spawn after that drops them, and their actors.
  battle.Scene.Play(5000);  // as long as the dead stay listed
  // This spawn is what clears the dead mob from the list. The one actor counted below is the
  // newcomer's.
  Spawn(false);
  battle.Scene.Step();
  EXPECT_FALSE(actor);
  EXPECT_EQ(battle.Boards().OwnMobs.ActorCount(), 1);
}

TEST_F(MobActors, AMobThatReachesThePathsEndDiesOnItsBoard) {
  const int lives = battle.Enemy().LifeCount;
  const auto mob = Spawn(true);
  battle.Scene.Step();
  QPointer<MobActor> actor = ActorOf(true, mob);
  ASSERT_TRUE(actor);
  // The minute is a limit, not a wait: play stops once the mob is dead. The pointer is tested
  // first because the actor may be deleted while the scene plays.
  ASSERT_TRUE(battle.Scene.PlayUntil([&] { return actor && actor->IsDead(); }, 60'000));
  EXPECT_EQ(mob->Health, 50);  // not killed: it walked off
  EXPECT_LT(battle.Enemy().LifeCount, lives);
}

TEST_F(MobActors, TheMobFurthestAlongIsMarked) {
  const auto first = Spawn(false);
  battle.Scene.Play(1000);
  const auto second = Spawn(false);
  battle.Scene.Play(200);
  // Both are of one kind, so the first keeps the second of path it gained before the other set
  // out.
  EXPECT_TRUE(ActorOf(false, first)->Lead());
  EXPECT_FALSE(ActorOf(false, second)->Lead());
}

TEST_F(MobActors, InACrowdOnlyLabelsThatCoverNoOtherShowTheLeadsAlways) {
  std::vector<std::shared_ptr<MobModel>> bunch;
  bunch.reserve(6);
  for (int i = 0; i < 6; ++i) bunch.push_back(Spawn(false));  // all on one spot
  battle.Scene.Play(1500);
  const auto straggler = Spawn(false);  // a second and a half of path behind them
  battle.Scene.Play(300);

  std::vector<MobActor*> shown;
  int shownInBunch = 0;
  for (const auto& mob : bunch) {
    MobActor* actor = ActorOf(false, mob);
    ASSERT_TRUE(actor && actor->IsShown());
    if (actor->Lead()) {
      EXPECT_TRUE(actor->LabelShown());
    }
    if (actor->LabelShown()) {
      ++shownInBunch;
      shown.push_back(actor);
    }
  }
  // The six stand on one spot, where any two labels would overlap. So one label shows, and it has
  // to be the lead's.
  EXPECT_EQ(shownInBunch, 1);
  // Mobs level with each other still give a single lead, not six.
  EXPECT_EQ(std::ranges::count_if(bunch, [&](const auto& m) { return ActorOf(false, m)->Lead(); }),
            1);
  MobActor* last = ActorOf(false, straggler);
  ASSERT_TRUE(last && last->IsShown());
  EXPECT_TRUE(last->LabelShown());
  shown.push_back(last);
  // No creature's picture lies over a tab that shows: the tabs stand over every creature.
  for (MobActor* a : shown) {
    const auto* tab = a->findChild<QQuickItem*>("healthTab");
    ASSERT_TRUE(tab);
    // The tab is found as the actor's child object, but its visual parent is the actor's own
    // parent. Qt Quick orders z only among siblings, so this is what gives the comparisons below
    // their meaning.
    EXPECT_EQ(tab->parentItem(), a->parentItem());
    for (const auto& mob : bunch) EXPECT_GT(tab->z(), ActorOf(false, mob)->z());
    EXPECT_GT(tab->z(), last->z());
  }
  for (MobActor* a : shown) {
    for (MobActor* b : shown) {
      if (a == b) continue;
      // Each label hangs centred on its mob's lower edge.
      const QVector3D gap = a->Position() - b->Position() +
                            QVector3D(0, static_cast<float>(a->height() - b->height()) / 2, 0);
      EXPECT_FALSE(std::abs(gap.x()) < MobActorPresenter::LabelSpacePx.width() &&
                   std::abs(gap.y()) < MobActorPresenter::LabelSpacePx.height());
    }
  }

  // The lead killed, another of the bunch leads, and its label shows.
  const auto leadOf = [&] {
    return std::ranges::find_if(bunch, [&](const auto& m) { return ActorOf(false, m)->Lead(); });
  };
  const auto killed = leadOf();
  ASSERT_NE(killed, bunch.end());
  battle.Game().Net.Invoker.Invoke(
      HitMobCommandData{.MobGuid = (*killed)->Guid, .Damage = 50, .DamageTime = battle.Now()});
  // Erased only after the hit, which still reads the guid through this iterator. The search for
  // the next lead then covers the five left alive.
  bunch.erase(killed);
  battle.Scene.Play(100);
  const auto next = leadOf();
  ASSERT_NE(next, bunch.end());
  EXPECT_TRUE(ActorOf(false, *next)->LabelShown());
  EXPECT_EQ(
      std::ranges::count_if(bunch, [&](const auto& m) { return ActorOf(false, m)->LabelShown(); }),
      1);
}

TEST_F(MobActors, IceAndNetShowWhileTheirFreezesHold) {
  const auto mob = Spawn(false);
  battle.Scene.Play(100);
  MobActor* actor = ActorOf(false, mob);
  ASSERT_TRUE(actor);
  // Read once, so that all three freezes begin and end together.
  const int now = battle.Now();
  for (int i = 0; i < 2; ++i) {
    battle.Game().Net.Invoker.Invoke(FreezeMobCommandData{.Mob = mob->Guid,
                                                          .StartTime = now,
                                                          .EndTime = now + 300,
                                                          .SpeedMod = 0.5f,
                                                          .FreezeType = FreezeType::Ice});
  }
  battle.Game().Net.Invoker.Invoke(FreezeMobCommandData{
      .Mob = mob->Guid, .StartTime = now, .EndTime = now + 300, .FreezeType = FreezeType::Net});
  // Two ice freezes add up, 70/255 each, to about 0.55; the net adds nothing to the ice.
  EXPECT_NEAR(actor->IceOpacity(), 2 * 70.0 / 255, 1e-6);
  EXPECT_TRUE(actor->NetShown());
  battle.Scene.Play(400);  // past the end, with no command since
  EXPECT_EQ(actor->IceOpacity(), 0);
  EXPECT_FALSE(actor->NetShown());
}

TEST_F(MobActors, AMobMadeWhileReconnectingHasItsPictureAndIsPlacedByItsNextStep) {
  battle.Match().Status.Set(BattleStatus::Reconnect);
  const auto mob = CreateMob(
      battle.Game().Data.Settings.MobHpSettings, *battle.Game().Data.GameData.Mobs.Get("mob.small"),
      {.Guid = battle.Game().Core.Guids.New(), .StartBattleTime = battle.Now()});
  battle.Own().SpawnedMobs.push_back(mob);
  // The model was put in the list by hand, without a spawn command, so the presenter has to be
  // told to look. It makes the actor, which stays hidden until a step of the running battle places
  // it.
  battle.Boards().OwnMobs.HandleSync();
  MobActor* actor = ActorOf(false, mob);
  ASSERT_TRUE(actor);
  EXPECT_EQ(actor->property("icon").toString(), "Sprites/Mobs/small");
  EXPECT_FALSE(actor->IsShown());
  battle.Match().Status.Set(BattleStatus::InBattle);
  battle.Scene.Play(100);
  EXPECT_TRUE(actor->IsShown());
  const QVector3D expected = battle.Boards().MobPositions.GetMobPosition(*mob, false);
  EXPECT_NEAR(actor->Position().x(), expected.x(), 0.5);
}

TEST_F(MobActors, ABattleClosedLeavesNoActorForTheNextBattle) {
  Spawn(false);
  Spawn(true);
  battle.Scene.Step();
  EXPECT_EQ(battle.Boards().OwnMobs.ActorCount() + battle.Boards().EnemyMobs.ActorCount(), 2);
  battle.Game().Net.Invoker.Invoke(CloseBattleCommandData{});
  battle.Scene.Play(100);
  EXPECT_FALSE(battle.Boards().Screen.View());
  EXPECT_EQ(battle.Boards().OwnMobs.ActorCount() + battle.Boards().EnemyMobs.ActorCount(), 0);

  battle.Join();
  ASSERT_TRUE(battle.Boards().Screen.View());
  const auto mob = Spawn(false);
  battle.Scene.Step();
  EXPECT_EQ(battle.Boards().OwnMobs.ActorCount(), 1);
  EXPECT_EQ(battle.Boards().EnemyMobs.ActorCount(), 0);
  int actors = 0;
  // The presenters' counts cover only actors they still know of. Walking the layer itself would
  // also find one left over from the closed battle.
  WalkItems(*battle.Boards().Screen.ActorLayer(),
            [&](QQuickItem& item) { actors += qobject_cast<MobActor*>(&item) ? 1 : 0; });
  EXPECT_EQ(actors, 1);
}

}  // namespace
}  // namespace quarn
