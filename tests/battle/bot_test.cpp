/*
 * Runs the bot inside a live offline battle and judges it by what happens on its board. The
 * fixture writes the action weights into the default bot's data, so a test decides which actions
 * the bot may plan, then sets up coins, costs and towers and lets frames pass. The tests cover the
 * pace of spawning, the choice between a tower and a power-up, stacking, and what becomes of a
 * plan the bot can't pay for.
 */
#include <gmock/gmock.h>

#include "support/battle_fixture.h"

namespace quarn {
namespace {

using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

/// A live offline battle against the default bot, which plays by the weights given.
class BotBattle : public TestBattle {
 public:
  // The weights are captured by value, so the edit doesn't depend on the caller's map. They
  // replace the bot's whole set: an action left out has no weight.
  explicit BotBattle(const BotActionWeights& weights)
      : TestBattle({.IsLive = true, .Client = {.EditGameData = [weights](GameDataProvider& data) {
                                      data.Bots.Get(data.GetDefaultBot()->Id)->ActionWeights =
                                          weights;
                                    }}}) {
    // Plenty of coins, so that money limits the bot only in the tests that lower it.
    Coins(Enemy()) = 10'000;
  }

  // Puts a tower on the bot's board directly, without a spawn command or a payment. The reference
  // holds while the board keeps the tower, which a stacking can end.
  SpawnedTowerModel& Put(std::string_view towerId, int x, int y) {
    auto tower = CreateSpawnedTower(*GameData.Towers.Get(towerId), Core.Guids.New(), x, y);
    tower->IsSynced = true;
    tower->OwnerId = Enemy().PlayerId;
    return *Enemy().SpawnedTowers.emplace_back(tower);
  }

  /// The battle times at which the bot's board gained a tower.
  std::vector<int> RunCountingSpawns(int ms) {
    std::vector<int> times;
    // Whole frames only: with frames of 100 ms, 250 ms would run three. Two spawns within one
    // frame would count as one time.
    for (int passed = 0; passed < ms; passed += FrameMs) {
      const auto before = Enemy().SpawnedTowers.size();
      Advance(FrameMs);
      if (Enemy().SpawnedTowers.size() > before) times.push_back(Now());
    }
    return times;
  }
};

TEST(BotSystem, SpawnsDeckTowersSpacedByItsDelays) {
  BotBattle battle({{BattleAction::SpawnTower, 1}});
  const std::vector<int> times = battle.RunCountingSpawns(6000);

  // With gaps of at most a second and a frame, six seconds leave room for five spawns. It has to
  // be an assertion, because the last time is read below.
  ASSERT_THAT(times, SizeIs(Ge(5u)));
  std::vector<int> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  EXPECT_THAT(gaps, Each(Ge(300)));
  // A spawn that falls due between two frames is seen at the next one, hence the extra frame.
  EXPECT_THAT(gaps, Each(Le(1000 + TestBattle::FrameMs)));
  for (const auto& tower : battle.Enemy().SpawnedTowers)
    EXPECT_THAT(StarterDeck, testing::Contains(tower->Entity->Id));
  EXPECT_THAT(battle.Own().SpawnedTowers, IsEmpty());  // a player's board is the player's

  const BotModel& bot = battle.Enemy().Bot;
  EXPECT_EQ(bot.NextAction, BattleAction::SpawnTower);
  // The last spawn is noted at the end of its frame, up to a frame after the bot made its plan, so
  // the lower bound gives way by that much.
  EXPECT_GE(bot.NextActionTime - times.back(), 300 - TestBattle::FrameMs);
  EXPECT_LT(bot.NextActionTime - times.back(), 1000);
}

TEST(BotSystem, PowersUpOnlyWhenThatIsCheaperThanTheNextTower) {
  {
    BotBattle battle({{BattleAction::SpawnTower, 1}, {BattleAction::PowerUpTower, 1}});
    battle.Put("tower.arrow", 0, 0);
    battle.Coins(battle.Enemy()) = 500;
    battle.Enemy().NextTowerSpawnCost = 1000;  // out of reach: the power-up is the cheaper
    EXPECT_THAT(battle.RunCountingSpawns(3000), IsEmpty());
    EXPECT_GE(TryGet(battle.Enemy().PowerUpLevels, "tower.arrow"), 1);
  }
  {
    // The next tower is cheaper, and the bot has no weight for towers: it does nothing at all.
    BotBattle battle({{BattleAction::PowerUpTower, 5}});
    battle.Put("tower.arrow", 0, 0);
    EXPECT_THAT(battle.RunCountingSpawns(3000), IsEmpty());
    EXPECT_EQ(TryGet(battle.Enemy().PowerUpLevels, "tower.arrow"), 0);
    EXPECT_EQ(battle.Enemy().Bot.NextAction, BattleAction::None);
  }
}

TEST(BotSystem, StacksEqualTowersOnlyOnABoardOfTenOrMore) {
  BotBattle battle({{BattleAction::StackTower, 1}});
  // Nine towers with a single equal pair, the two fires. The tenth, added later, matches none of
  // them, so only that pair can stack.
  const char* kinds[] = {"tower.fire", "tower.fire",   "tower.ice",    "tower.wind", "tower.arrow",
                         "tower.iron", "tower.poison", "tower.broken", "tower.wave"};
  int x = 0;
  for (const char* kind : kinds) battle.Put(kind, x++, 0);
  battle.Advance(3000);
  EXPECT_THAT(battle.Enemy().SpawnedTowers, SizeIs(9));

  battle.Put("tower.shotgun", x, 0);
  battle.Advance(3000);
  ASSERT_THAT(battle.Enemy().SpawnedTowers, SizeIs(9));  // one stacking, and then too few again
  const auto stacked = std::ranges::count_if(battle.Enemy().SpawnedTowers,
                                             [](const auto& tower) { return tower->Stacks == 2; });
  EXPECT_EQ(stacked, 1);
}

TEST(BotSystem, WaitsForAMoveItCantAffordYetUnlessThePlanIsStale) {
  for (const bool stale : {false, true}) {
    SCOPED_TRACE(stale ? "stale" : "fresh");
    BotBattle battle({{BattleAction::SpawnTower, 1}, {BattleAction::PowerUpTower, 1}});
    battle.Put("tower.arrow", 0, 0);
    battle.Coins(battle.Enemy()) = 50;  // a tower, but no power-up
    // Moves the clock without running a frame, so the bot has no turn before its plan is set by
    // hand.
    battle.Clock.Advance(4000);
    BotModel& bot = battle.Enemy().Bot;
    bot.NextAction = BattleAction::PowerUpTower;
    // Both plans are overdue, by 100 ms or by 100 ms more than the stale limit, so only their age
    // differs.
    bot.NextActionTime = battle.Now() - (stale ? BotSystem::StalePlanMs + 100 : 100);

    battle.Advance(TestBattle::FrameMs);
    // The stale plan is dropped and a tower bought within this one frame; the fresh one holds the
    // bot back although it could pay for a tower.
    EXPECT_EQ(battle.Enemy().SpawnedTowers.size(), stale ? 2u : 1u);
    EXPECT_EQ(TryGet(battle.Enemy().PowerUpLevels, "tower.arrow"), 0);
  }
}

}  // namespace
}  // namespace quarn
