/*
 * Steps the mine and spike systems by hand and checks when they strike, whom they hit and when
 * they leave the board. Commands put mines and spikes on a test battle, FixedUpdate runs one step,
 * and a recorder stands where the attack loop would be, so the tests read the scheduled attacks
 * directly. Since the recorder only keeps the damages, mobs lose no health here. Time moves only
 * when a test advances the clock.
 */
#include <gtest/gtest.h>

#include "battle/battleground/battleground_systems.h"
#include "support/battle_fixture.h"

namespace quarn {
namespace {

/// Takes the attack loop's place: a damage as given, and the attacks kept.
struct RecordingAttacks final : IBattlegroundAttacks {
  struct Attack {
    Guid Source;
    std::vector<ScheduledDamage> Damages;
    bool IsEnemy = false;
    AttackVisualType VisualType{};
    float AdditionalProgress = 0;
  };

  // Never returns an empty optional, so whichever mob a system picks ends up in the recorded
  // attack.
  std::optional<ScheduledDamage> CreateDamage(const Guid&, const MobModel& mob, int damage,
                                              std::int64_t) const override {
    return ScheduledDamage{.Mob = mob.Guid, .Damage = damage};
  }
  void ScheduleAttack(const Guid& source, std::span<const ScheduledDamage> damages, int,
                      bool isEnemy, AttackVisualType visualType,
                      float additionalProgress) const override {
    Attacks.push_back(
        {source, {damages.begin(), damages.end()}, isEnemy, visualType, additionalProgress});
  }

  // Mutable because the interface's methods are const, while recording has to add to the list.
  mutable std::vector<Attack> Attacks;
};

/// Mines and spikes, stepped by hand on a battle whose path is 13 cells long.
struct Battleground : TestBattle {
  Battleground() { Match().Phase = BattlePhase::MobWaves; }

  BattlegroundPorts Ports{Data.Match, Commands.Mobs, Commands.MobMovement,
                          Data.Time,  Net.Invoker,   Attacks};
  RecordingAttacks Attacks;
  MineSystem Mines{Ports};
  SpikesSystem Spikes{Ports};
  Guid Tower = Core.Guids.New();
};

TEST(Mines, AMobAtTheTriggerRadiusSetsTheMineOffAndEveryMobInTheBlastIsHit) {
  Battleground battle;
  const auto near = battle.PlaceMob(battle.Own(), "mob.small", 10);  // at cell 0
  // At the path's middle, 6.5 cells from the mob: exactly the trigger radius and the blast's.
  const SpawnMineCommandData mine{.MineGuid = battle.Core.Guids.New(),
                                  .PositionProgress = 0.5f,
                                  .Damage = 7,
                                  .Radius = 6.5f,
                                  .TriggerRadius = 6.5f,
                                  .SourceTower = battle.Tower};
  battle.Invoke(mine);
  // The second mine separates the two radii: the mob at 6.5 cells is inside its trigger of 7 but
  // outside its blast of 1, so it bursts and hits nobody.
  SpawnMineCommandData wide = mine;
  wide.MineGuid = battle.Core.Guids.New();
  wide.Radius = 1;
  wide.TriggerRadius = 7;
  battle.Invoke(wide);

  battle.Mines.FixedUpdate();
  ASSERT_EQ(battle.Attacks.Attacks.size(), 2u);
  EXPECT_TRUE(battle.Own().Mines.empty()) << "each bursts once";
  // The list is walked from its end.
  EXPECT_TRUE(battle.Attacks.Attacks[0].Damages.empty()) << "set off, but nothing in its blast";
  // The first mine placed comes second here, and its limits are inclusive: 13 × 0.5 = 6.5 cells
  // equals both its radii.
  const auto& burst = battle.Attacks.Attacks[1];
  ASSERT_EQ(burst.Damages.size(), 1u);
  EXPECT_EQ(burst.Damages[0].Mob, near->Guid);
  EXPECT_EQ(burst.Damages[0].Damage, 7);
  EXPECT_EQ(burst.VisualType, AttackVisualType::InstantExplosion);
  EXPECT_EQ(burst.AdditionalProgress, 0.5f);
  EXPECT_FALSE(burst.IsEnemy);

  // Another step with the mob still in place adds no attack, as the burst mines are gone.
  battle.Mines.FixedUpdate();
  EXPECT_EQ(battle.Attacks.Attacks.size(), 2u);
}

TEST(Mines, NoMineGoesOffOutsideTheBattleAndTheBotsBoardIsRunHere) {
  Battleground battle;
  battle.PlaceMob(battle.Enemy(), "mob.small", 10);
  battle.Invoke(SpawnMineCommandData{.MineGuid = battle.Core.Guids.New(),
                                     .Radius = 1,
                                     .TriggerRadius = 1,
                                     .IsEnemy = true,
                                     .SourceTower = battle.Tower});
  // The mob and the mine are already in place, so only the status holds the mine back; the same
  // step in battle sets it off below.
  for (const BattleStatus status : {BattleStatus::Pause, BattleStatus::Reconnect}) {
    battle.Match().Status.Set(status);
    battle.Mines.FixedUpdate();
  }
  EXPECT_TRUE(battle.Attacks.Attacks.empty());

  battle.Match().Status.Set(BattleStatus::InBattle);
  battle.Mines.FixedUpdate();
  ASSERT_EQ(battle.Attacks.Attacks.size(), 1u);
  EXPECT_TRUE(battle.Attacks.Attacks[0].IsEnemy);
}

TEST(Spikes, HurtEachMobOnceACooldownEachOnItsOwnAndWearOutAfterTheirLifetime) {
  Battleground battle;
  const auto mob = battle.PlaceMob(battle.Own(), "mob.small", 10);
  // A moment in battle time, not a length: the spikes last until 1500 ms from now.
  const int lifetime = battle.Now() + 1500;
  // Two identical spikes show that the cooldown belongs to each of them: one's hit doesn't keep
  // the other from hitting the same mob.
  for (int i = 0; i < 2; ++i) {
    battle.Invoke(SpawnSpikesCommandData{.SpikesGuid = battle.Core.Guids.New(),
                                         .Damage = 3,
                                         .Radius = 20,  // the whole path
                                         .Cooldown = 1000,
                                         .Lifetime = lifetime,
                                         .SourceTower = battle.Tower});
  }
  const auto hits = [&] {
    int count = 0;
    // Counts damages rather than attacks, so an attack that hit nobody would add nothing.
    for (const auto& attack : battle.Attacks.Attacks) count += Count(attack.Damages);
    return count;
  };

  battle.Spikes.FixedUpdate();
  EXPECT_EQ(hits(), 2) << "two spikes, one hit each";
  // At 500 ms the cooldown of 1000 still runs and the count stays at 2. The further 501 brings it
  // to 1001 ms, past the cooldown, and both spikes hit again.
  battle.Clock.Advance(500);
  battle.Spikes.FixedUpdate();
  EXPECT_EQ(hits(), 2);
  battle.Clock.Advance(501);
  battle.Spikes.FixedUpdate();
  EXPECT_EQ(hits(), 4);

  // Advances the remaining 499 ms, to land exactly on the lifetime. The spikes go only once the
  // time is past it, hence the single millisecond that follows.
  battle.Clock.Advance(lifetime - battle.Now());
  battle.Spikes.FixedUpdate();
  EXPECT_EQ(battle.Own().Spikes.size(), 2u) << "still at work at their lifetime";
  battle.Clock.Advance(1);
  battle.Spikes.FixedUpdate();
  EXPECT_TRUE(battle.Own().Spikes.empty());
  // Four hits of 3 would be more than the mob's 10 health, but recorded damage is never dealt, so
  // the mob stays on the board throughout.
  EXPECT_FALSE(mob->IsGone());
}

}  // namespace
}  // namespace quarn
