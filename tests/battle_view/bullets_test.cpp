/*
 * Checks when and where the hits of tower attacks land on screen: single bullets, fireballs,
 * chains, mine blasts, and the pool that lends out their actors. Most tests build a tower and
 * mobs, hand a ScheduledAttack to the presenter of its look, and play fixed steps while a callback
 * notes each landing. The mobs must be on the board before an attack is fired, and a mob is killed
 * before or after firing depending on whether it should be missing from the start or die in
 * flight.
 */
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "commands/mobs/mob_records.h"

namespace quarn {
namespace {

using testing::ElementsAre;

/// A still battle with towers and mobs on the own board, and attacks handed straight to the
/// presenters of their look, as the simulation hands them over.
class Bullets : public testing::Test {
 protected:
  Bullets()
      : _battle({.Deck = {"tower.arrow", "tower.fire", "tower.electricity", "tower.iron",
                          "tower.mineSpawner"}}) {}

  /// Unless `fires`, the tower stands without attacking of itself, for the attacks handed over.
  std::shared_ptr<SpawnedTowerModel> Build(std::string_view id, bool fires = false) {
    Game().Battle.TowerSpawner.SpawnTower(id, false);
    _battle.Scene.Step();
    // The tower just built is the last in the list once the step has run.
    auto tower = _battle.Own().SpawnedTowers.back();
    // A tower fires only while IsSpawned is set, so clearing it keeps the tower's own shots out of
    // the counts.
    tower->IsSpawned = fires;
    return tower;
  }

  std::shared_ptr<MobModel> Spawn(int health = 500) {
    // Choosing the guid here lets the mob be found again on the board once the command has run.
    const Guid guid = Game().Core.Guids.New();
    Game().Net.Invoker.Invoke(SpawnMobCommandData{.MobId = "mob.small",
                                                  .SpawnTime = _battle.Now(),
                                                  .SenderSide = true,
                                                  .SenderSideGuid = guid,
                                                  .OverrideHealth = health,
                                                  .IgnoreSpawnTimeOffset = true});
    _battle.Scene.Play(600);  // on the board and walking
    return FindActor(_battle.Own().SpawnedMobs, guid);
  }

  void Kill(const MobModel& mob) {
    // Far more damage than the 500 health mobs have by default, stamped with the current time so
    // that it counts at once.
    Game().Net.Invoker.Invoke(HitMobCommandData{.MobGuid = mob.Guid,
                                                .Damage = 100'000,
                                                .DamageTime = _battle.Now(),
                                                .OnKillGuid = Game().Core.Guids.New()});
  }

  static ScheduledAttack AttackOn(const SpawnedTowerModel& tower,
                                  const std::vector<std::shared_ptr<MobModel>>& mobs,
                                  AttackVisualType look) {
    ScheduledAttack attack{.Tower = tower.Guid, .VisualType = look};
    // A damage's index is its mob's place in `mobs`, so index 0 stands for the first target.
    for (const auto& mob : mobs)
      attack.Damages.push_back(ScheduledDamage{.Mob = mob->Guid, .Damage = 1});
    return attack;
  }

  /// Hands the attack over, and notes each landing with the fixed step it came in.
  void Fire(ITowerAttackPresenter& presenter, const SpawnedTowerModel& tower,
            const ScheduledAttack& attack) {
    // The callback only notes the landing and takes no health, so the same mobs can be fired at
    // again.
    presenter.HandleAttack(tower, attack,
                           [this](int index) { _landed.emplace_back(index, _steps); });
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      _battle.Scene.Step();
      // Raised after the step has run, so a landing during the first step is noted as 0 and one
      // during the second as 1.
      ++_steps;
    }
  }

  std::vector<int> LandedIndices() const {
    std::vector<int> indices;
    indices.reserve(_landed.size());
    for (const auto& [index, step] : _landed) indices.push_back(index);
    return indices;
  }

  TowerPresenters& Towers() { return _battle.Scene.Floor->Towers; }
  Client& Game() { return _battle.Game(); }

  BattleScene _battle;
  std::vector<std::pair<int, int>> _landed;  // damage index, step
  int _steps = 0;
};

TEST_F(Bullets, EachDamageOfASimpleAttackLandsWhenItsOwnBulletReachesItsMob) {
  const auto tower = Build("tower.arrow");
  const std::vector mobs{Spawn(), Spawn(), Spawn()};
  Fire(Towers().SimpleBullets, *tower, AttackOn(*tower, mobs, AttackVisualType::Simple));
  EXPECT_EQ(Towers().SimpleBullets.InFlight(), 3);
  EXPECT_TRUE(_landed.empty());  // nothing lands as the attack falls due
  // 150 steps at 50 a second are three seconds, enough for every bullet to arrive.
  Steps(150);
  EXPECT_EQ(Towers().SimpleBullets.InFlight(), 0);
  std::vector<int> indices = LandedIndices();
  // Each bullet flies to its own mob, so the order of arrival is left open and only the set of
  // indices is checked.
  std::ranges::sort(indices);
  EXPECT_THAT(indices, ElementsAre(0, 1, 2));
  for (const auto& [index, step] : _landed) EXPECT_GT(step, 0) << index;
}

// Fixed steps come at 50 a second, frames at 60 or more: each frame must show the bullet further
// on.
TEST_F(Bullets, ABulletMovesOnInEveryFrameBetweenTheFixedSteps) {
  const auto tower = Build("tower.arrow");
  const auto mob = Spawn();
  Fire(Towers().SimpleBullets, *tower, AttackOn(*tower, {mob}, AttackVisualType::Simple));
  BulletActor* bullet = nullptr;
  WalkItems(*_battle.Boards().Screen.ActorLayer(), [&](QQuickItem& item) {
    auto* found = qobject_cast<BulletActor*>(&item);
    // The pool's idle bullets may sit in the same layer, so only one in use can be the bullet just
    // fired.
    if (found && found->IsUsing) bullet = found;
  });
  ASSERT_TRUE(bullet);
  _battle.Scene.Step(FixedStepMs);  // its first step
  QPointF last = bullet->Position().toPointF();
  for (int frame = 0; frame < 6; ++frame) {
    // At 8 ms a frame is shorter than the 20 ms of a fixed step, so a bullet moved by fixed steps
    // alone would stand still in some of these six frames.
    _battle.Scene.Step(8);
    const QPointF now = bullet->Position().toPointF();
    EXPECT_NE(now, last) << frame;
    last = now;
  }
}

TEST_F(Bullets, ABulletWhoseMobDiesInFlightIsDroppedAndLandsNothing) {
  const auto tower = Build("tower.arrow");
  const auto mob = Spawn();
  Fire(Towers().SimpleBullets, *tower, AttackOn(*tower, {mob}, AttackVisualType::Simple));
  // Killed before any step has run, so the bullet is certainly still on its way.
  Kill(*mob);
  Steps(150);
  EXPECT_TRUE(_landed.empty());
  EXPECT_EQ(Towers().SimpleBullets.InFlight(), 0);
}

TEST_F(Bullets, AFireballLandsEveryDamageWithItsFirstAndNoneIfItsTargetDies) {
  const auto tower = Build("tower.fire");
  const std::vector mobs{Spawn(), Spawn(), Spawn(), Spawn()};
  const ScheduledAttack attack = AttackOn(*tower, mobs, AttackVisualType::FireExplosion);
  Fire(Towers().FireBullets, *tower, attack);
  EXPECT_EQ(Towers().FireBullets.InFlight(), 1);
  Steps(150);
  // Checked unsorted, as the damages must land in order. It also stops the test before _landed[0]
  // is read from an empty list.
  ASSERT_THAT(LandedIndices(), ElementsAre(0, 1, 2, 3));
  EXPECT_GT(_landed[0].second, 0);
  for (const auto& [index, step] : _landed) EXPECT_EQ(step, _landed[0].second) << index;

  _landed.clear();
  Fire(Towers().FireBullets, *tower, attack);
  // Only the first mob, the fireball's target, dies. The other three live on, yet their damages
  // must be dropped with it.
  Kill(*mobs[0]);
  Steps(150);
  EXPECT_TRUE(_landed.empty());
}

TEST_F(Bullets, AChainLeapsToEachFurtherTargetATenthOfASecondApartSkippingTheGone) {
  const auto tower = Build("tower.electricity");
  const std::vector mobs{Spawn(), Spawn(), Spawn(), Spawn()};
  Kill(*mobs[2]);
  _battle.Scene.Play(1000);  // its death played out: no actor to leap to
  Fire(Towers().ChainBullets, *tower, AttackOn(*tower, mobs, AttackVisualType::ElectricityChain));
  while (_landed.size() < 2 && _steps < 150) Steps(1);
  // The flash shows in its tower's colour, as the spark did.
  int tinted = 0;
  WalkItems(*_battle.Boards().Screen.ActorLayer(), [&](QQuickItem& item) {
    auto* bullet = qobject_cast<BulletActor*>(&item);
    if (bullet && bullet->Exploding() &&
        bullet->property("tint").value<QColor>() == QColor("#FFE62E"))
      ++tinted;
  });
  // The loop above stops at the second landing, when the first flash, a tenth of a second older,
  // must still be showing.
  EXPECT_EQ(tinted, 2);
  Steps(150);
  ASSERT_THAT(LandedIndices(), ElementsAre(0, 1, 3));
  const int arrival = _landed[0].second;
  // 100 ms / 20 ms = 5 steps.
  constexpr int StepsPerTenth = 100 / FixedStepMs;
  EXPECT_EQ(_landed[1].second, arrival + StepsPerTenth);
  // The dead mob at index 2 keeps its turn: index 1 lands 5 steps after the arrival and index 3
  // lands 15 after, not 10.
  EXPECT_EQ(_landed[2].second, arrival + 3 * StepsPerTenth);
  EXPECT_EQ(Towers().ChainBullets.WaitingFlashes(), 0);
}

TEST_F(Bullets, AMineBurstsWhereItLiesAtTheNextStepOnEveryMobStillThere) {
  const auto tower = Build("tower.mineSpawner");
  const std::vector mobs{Spawn(), Spawn()};
  Kill(*mobs[1]);
  _battle.Scene.Play(1000);
  ScheduledAttack mine = AttackOn(*tower, mobs, AttackVisualType::InstantExplosion);
  // The mine lies a quarter of the way along the path, and the burst must show there rather than
  // at the tower or at a mob.
  mine.AdditionalProgress = 0.25f;
  Fire(Towers().Blasts, *tower, mine);
  Steps(1);
  // The second mob was gone before the blast, so only index 0 lands, and within a single step.
  EXPECT_THAT(LandedIndices(), ElementsAre(0));
  const QVector3D place = _battle.Boards().MobPositions.GetProgressPosition(0.25f, false);
  bool burstThere = false;
  WalkItems(*_battle.Boards().Screen.ActorLayer(), [&](QQuickItem& item) {
    auto* bullet = qobject_cast<BulletActor*>(&item);
    // Compares x and y exactly, leaving depth out.
    if (bullet && bullet->Exploding())
      burstThere = burstThere || bullet->Position().toPointF() == place.toPointF();
  });
  EXPECT_TRUE(burstThere);
}

TEST_F(Bullets, PoolsHoldFiveOfEachTemplateWhateverTheJoinsAndGrowOnlyWhenAllAreInUse) {
  BulletsObjectsPresenter& pool = Towers().Bullets;
  for (const char* address : {"Prefabs/Bullet", "Prefabs/FireBullet", "Prefabs/ChainBullet",
                              "Prefabs/HeavyBullet", "Prefabs/MineBlast"})
    EXPECT_EQ(pool.Count(address), BulletsObjectsPresenter::PoolBulletsCount) << address;
  // Hands the pool three more completed joins, as after rejoining battles; each must leave it at
  // five rather than add another five.
  const RpcCommandData join{MakeJoin(Game().Data.GameData)};
  for (int i = 0; i < 3; ++i) pool.HandleRpcCommandCompleted(join);
  EXPECT_EQ(pool.Count("Prefabs/Bullet"), BulletsObjectsPresenter::PoolBulletsCount);

  const auto tower = Build("tower.arrow");
  const auto mob = Spawn();
  // The same mob six times over gives six damages and so six bullets, one more than the pool
  // holds.
  const std::vector sixMobs(6, mob);
  Fire(Towers().SimpleBullets, *tower, AttackOn(*tower, sixMobs, AttackVisualType::Simple));
  EXPECT_EQ(Towers().SimpleBullets.InFlight(), 6);  // the sixth made at once
  EXPECT_EQ(pool.Count("Prefabs/Bullet"), 6);
}

TEST_F(Bullets, TowersLandTheirHitsWithTheWindowHidden) {
  const auto tower = Build("tower.arrow", true);
  // Health enough to outlast five seconds of fire from a tower that attacks by itself.
  const auto mob = Spawn(100'000);
  // A hidden window draws no frames, so the hits must be carried by the game's steps and not by
  // rendering.
  _battle.Scene.Window.Window().hide();
  ASSERT_FALSE(_battle.Scene.Window.Window().isVisible());
  _battle.Scene.Play(5000);
  // Read from the mob and the tower themselves: these hits go through the battle rather than the
  // noting callback.
  EXPECT_FALSE(mob->ReceivedDamages.empty());
  EXPECT_GT(tower->DamageDone, 0);
}

TEST(BulletTint, APooledBulletTakesItsOwnColourAgainWhenItsNextTowerNamesNone) {
  TowerEntity coloured;
  coloured.ProjectileColor = "#FFE62E";
  const TowerEntity plain;
  const auto firedBy = [](const TowerEntity& entity) {
    auto tower = std::make_shared<SpawnedTowerModel>();
    // The tower only points to the entity, so both entities are declared before the bullet and
    // outlive it.
    tower->Entity = &entity;
    return tower;
  };
  BulletActor bullet(nullptr);
  const auto tint = [&] { return bullet.property("tint").value<QColor>(); };
  // Read before the first activation, while the bullet still has the colour it was made with.
  const QColor own = tint();
  bullet.Source = firedBy(coloured);
  bullet.Activate();
  EXPECT_EQ(tint(), QColor("#FFE62E"));
  bullet.Source = firedBy(plain);
  // The same bullet is activated again without being reset by hand, so activation itself must
  // bring its own colour back.
  bullet.Activate();
  EXPECT_EQ(tint(), own);
}

}  // namespace
}  // namespace quarn
