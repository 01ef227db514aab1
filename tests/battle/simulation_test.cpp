/*
 * Checks the battle simulator end to end: how battles finish, whether a seed reproduces them, how
 * seats and decks are set up, and how a simulated player chooses a move. Simulator.Run plays a
 * battle through and returns its outcome, while Battles.Simulate stops after the setup, which lets
 * a test alter the boards before anything moves. The later tests cover the parts that repeatable
 * runs rest on: a clock moved by hand, a fixed order of update handlers, and a state hash that
 * notices small changes. Most tests read the shared shipped game data, and one that needs other
 * settings changes a copy.
 */
#include <functional>

#include <gmock/gmock.h>

#include "app/sim/simulator.h"
#include "battle/simulation/state_hash.h"
#include "core/util/numbers.h"
#include "support/log_capture.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The lookup is dereferenced without a check, so the id must belong to a bot in the data. The
// reference points into gameData and is good for as long as that is.
const BotEntity& Bot(const GameDataProvider& gameData, std::string_view id) {
  return *gameData.Bots.Get(id);
}

/// Game data with more lives than any waves can take in ten minutes.
GameDataProvider Unlosable() {
  // A copy, so the raised life count stays out of the shipped data that other tests share.
  GameDataProvider gameData = ShippedGameData();
  gameData.Settings.BattleSettings.PlayerLifeCount = 1'000'000;
  return gameData;
}

std::vector<std::string> RunLines(int firstSeed, int battles) {
  const GameDataProvider& gameData = ShippedGameData();
  // One simulator plays all the seeds in turn, so anything left over from one battle could show in
  // the next line.
  Simulator simulator(gameData);
  std::vector<std::string> lines;
  for (int seed = firstSeed; seed < firstSeed + battles; ++seed) {
    lines.push_back(
        ToJsonLine(simulator.Run(Bot(gameData, "bot.lamb"), Bot(gameData, "bot.moorwitch"), seed)));
  }
  return lines;
}

TEST(Simulation, FiveBattlesEachEndInAWinOrAtTheTimeLimitWithoutAnErrorLine) {
  const GameDataProvider& gameData = ShippedGameData();
  Simulator simulator(gameData);
  for (int seed = 1; seed <= 5; ++seed) {
    const BattleOutcome outcome =
        simulator.Run(Bot(gameData, "bot.peatcutter"), Bot(gameData, "bot.warden"), seed);
    SCOPED_TRACE(ToJsonLine(outcome));
    const MatchContext& match = simulator.Game.Data.Match.GetContext();
    if (outcome.IsTimeout()) {
      // The limit is noticed one step late, and a step is 100 ms. No seat wins then, which the
      // outcome gives as -1.
      EXPECT_EQ(outcome.DurationMs, BattleCalculationSystem::TimeLimitMs + 100);
      EXPECT_EQ(outcome.Winner, -1);
    } else {
      EXPECT_NE(outcome.Winner, -1);
      // Seats are numbered 0 and 1, so 1 - Winner is the loser's: a win for seat 0 reads Lives[1].
      // The count can drop below zero when a boss takes the last life.
      EXPECT_LE(outcome.Lives[1 - outcome.Winner], 0);  // a boss takes two
      EXPECT_TRUE(match.Is(BattleStatus::Finished));
    }
    EXPECT_GE(outcome.Commands, 2);  // the join and the start at least
  }
}

TEST(Simulation, TheSameSeedsGiveTheSameLinesAndEachBattleDependsOnItsOwnSeedAlone) {
  const std::vector<std::string> lines = RunLines(1, 3);
  // RunLines makes a new simulator for each call, so this compares two separate runs of seeds 1, 2
  // and 3.
  EXPECT_EQ(RunLines(1, 3), lines);
  // A battle played after others is the one played first in a fresh process.
  EXPECT_EQ(RunLines(3, 1).front(), lines[2]);
  // Without this, a simulator that ignored its seed would pass the checks above.
  EXPECT_NE(lines[0], lines[1]);
}

TEST(Simulation, ABattleThatNobodyCanLoseStopsOneStepPastTenMinutes) {
  const GameDataProvider gameData = Unlosable();
  Simulator simulator(gameData);
  LogCapture log;
  const BattleOutcome outcome =
      simulator.Run(Bot(gameData, "bot.lamb"), Bot(gameData, "bot.lamb"), 1);

  // Ten minutes are 600,000 ms, and the step that finds the limit passed adds 100.
  EXPECT_EQ(outcome.DurationMs, 600'100);
  EXPECT_TRUE(outcome.IsTimeout());
  EXPECT_EQ(outcome.Winner, -1);
  EXPECT_THAT(log.Infos, Contains("Battle duration more than 10 mins"));
}

TEST(Simulation, NoStepRunsWhenASideHasNoLivesLeft) {
  const GameDataProvider& gameData = ShippedGameData();
  Simulator simulator(gameData);
  // Simulate sets the boards up without running a step, so the enemy's lives can be taken away
  // before CalculateBattle begins.
  simulator.Battles.Simulate(Bot(gameData, "bot.lamb"), Bot(gameData, "bot.lamb"));
  simulator.Game.Data.Match.GetEnemyContext()->LifeCount = 0;
  bool stepped = false;
  // A flag set by a fixed handler shows whether a step ran at all; the clock still at 0 confirms
  // it.
  simulator.Game.Core.Updates.AddFixed([&] { stepped = true; });

  simulator.Battles.CalculateBattle();

  EXPECT_FALSE(stepped);
  EXPECT_EQ(simulator.Time.GetTime(), 0);
}

TEST(Simulation, SetsUpAPvpBattleOfTwoBotsWhoseBoardsAreSeededFromTheBattleSeed) {
  const GameDataProvider& gameData = ShippedGameData();
  Simulator simulator(gameData);
  std::vector<int> joinSeeds;
  // Subscribed before the first Simulate, because the join record goes out during the setup.
  const Subscription joins =
      simulator.Game.Commands.Received.Stream.Subscribe([&](const RpcCommandData& record) {
        if (const auto* join = record.As<ConnectToBattleCommandData>()) {
          joinSeeds.push_back(join->Seed);
          EXPECT_EQ(join->BattleType, BattleType::ClassicPvp);
          EXPECT_EQ(join->BotId, "bot.lamb");
          EXPECT_EQ(join->EnemyBotId, "bot.warden");
        }
      });

  for (const int seed : {1, 7}) {
    simulator.Battles.Simulate(Bot(gameData, "bot.lamb"), Bot(gameData, "bot.warden"), seed);
    const MatchContextProvider& match = simulator.Game.Data.Match;
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::InBattle));
    ASSERT_EQ(match.GetContextsAmount(), 2);
    EXPECT_TRUE(match.GetOwnContext()->IsHost);
    EXPECT_EQ(match.GetOwnContext()->SelectedTowerSet.Towers.size(), 5U);
    EXPECT_EQ(match.GetEnemyContext()->SelectedTowerSet.Towers.size(), 5U);
    EXPECT_TRUE(match.GetEnemyContext()->IsBot);
    // The battle is offline from its join: none of its records waits on a room never joined.
    EXPECT_TRUE(match.GetContext().Offline);
    EXPECT_EQ(simulator.Game.Net.RoomChannel.LastRaised(), IntMin);
    // Both seats crit as a new player does and a bot facing one, not with crits that add nothing.
    for (const BattleContext* board : {match.GetOwnContext(), match.GetEnemyContext()}) {
      EXPECT_EQ(board->CritChance, gameData.Settings.TowerSettings.CritChance);
      EXPECT_EQ(board->CritPower, gameData.Settings.TowerSettings.BaseCritPower);
    }
  }
  // If the base crit power were 1 or less, the comparison above could hold for crits that add
  // nothing.
  ASSERT_GT(gameData.Settings.TowerSettings.BaseCritPower, 1);
  // The join gives its seed to the player's board, and the next to the bot's.
  EXPECT_EQ(joinSeeds, (std::vector<int>{1, 13}));
}

// A person in seat 1 plays the starting deck by its policy, through the board's own buttons, and
// only a player who does more than build powers up.
TEST(Simulation, ANewPlayerInSeatOnePlaysTheStartingDeckByItsPolicy) {
  const GameDataProvider& gameData = ShippedGameData();
  Simulator simulator(gameData);
  const BotEntity newPlayer = NewPlayerSeat(gameData);
  for (const PlayerPolicy policy :
       {PlayerPolicy::Builder, PlayerPolicy::Sensible, PlayerPolicy::Eager}) {
    SCOPED_TRACE(static_cast<int>(policy));
    const BattleOutcome outcome =
        simulator.Run(newPlayer, Bot(gameData, "bot.lamb"), /*seed=*/1, policy);
    const BattleContext& own = *simulator.Game.Data.Match.GetOwnContext();
    EXPECT_FALSE(own.IsBot);
    std::vector<std::string> deck;
    deck.reserve(own.SelectedTowerSet.Towers.size());
    for (const TowerEntity* tower : own.SelectedTowerSet.Towers) deck.push_back(tower->Id);
    EXPECT_EQ(deck, gameData.Settings.StartGameSettings.InitialTowersDeck);
    EXPECT_FALSE(own.SpawnedTowers.empty());
    // The equality works both ways: a Builder must have no power-ups, and the other two policies
    // must have at least one.
    EXPECT_EQ(own.PowerUpLevels.empty(), policy == PlayerPolicy::Builder) << ToJsonLine(outcome);
  }
}

// A tower put into a bot's deck goes first; where the deck is full, it takes the place and the
// fixed level of the last pick.
TEST(BotSeatWith, PutsTheTowersFirstAndHandsThemTheFixedLevelsOfThePicksTheyDisplace) {
  const GameDataProvider& gameData = ShippedGameData();
  struct Case {
    const char* Bot;
    std::vector<std::string> Towers;
    std::vector<std::string> Deck;
    OrderedMap<std::string, int> Fixed;  // of the towers put in
  };
  // The shepherd has room, so fire simply goes ahead of its three picks. Iron is already among
  // them and moves to the front instead of appearing twice. The moorwitch's deck is full, so fire
  // and piercing push out its last two picks and take over their fixed levels of 5.
  const Case cases[] = {
      {"bot.shepherd",
       {"tower.fire"},
       {"tower.fire", "tower.broken", "tower.iron", "tower.movable"},
       {}},
      {"bot.shepherd", {"tower.iron"}, {"tower.iron", "tower.broken", "tower.movable"}, {}},
      {"bot.lamb",
       {"tower.fire"},
       {"tower.fire", "tower.broken", "tower.iron", "tower.movable", "tower.paralyze"},
       {}},
      {"bot.moorwitch",
       {"tower.fire", "tower.piercing"},
       {"tower.fire", "tower.piercing", "tower.electricity", "tower.gearwheel", "tower.shotgun"},
       {{"tower.fire", 5}, {"tower.piercing", 5}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Bot);
    const BotEntity seat = BotSeatWith(Bot(gameData, each.Bot), each.Towers);
    EXPECT_EQ(seat.SelectedTowers, each.Deck);
    for (const std::string& id : each.Towers) {
      // The fallback of -1 means no fixed level on either side, so an override that should not be
      // there fails just as a missing one does.
      EXPECT_EQ(TryGet(seat.TowerLevelsOverride, id, -1), TryGet(each.Fixed, id, -1)) << id;
    }
  }
}

/// A new player's board at the start of a simulated battle, towers put by hand, and a sensible
/// player's next move.
class SensibleBoard {
 public:
  explicit SensibleBoard(const std::vector<std::string>& deck) {
    _simulator.Battles.Simulate(NewPlayerSeat(_gameData, deck), Bot(_gameData, "bot.lamb"), 1);
    // Enough currency that price does not hold a move back, even with a tower cost of 1,000 as set
    // below.
    Own().Wallet.at(_gameData.Settings.BattleSettings.BaseBattleCurrency.Id).Amount = 10'000;
  }

  BattleContext& Own() { return *_simulator.Game.Data.Match.GetOwnContext(); }

  // Adds the tower straight to the board without a command, so the wallet and the next tower's
  // cost stay as they were.
  void Put(std::string_view towerId, int x, int y, int stacks = 1) {
    auto tower =
        CreateSpawnedTower(*_gameData.Towers.Get(towerId), _simulator.Game.Core.Guids.New(), x, y);
    tower->Stacks = stacks;
    tower->IsSynced = true;
    tower->OwnerId = Own().PlayerId;
    Own().SpawnedTowers.push_back(tower);
  }

  // Makes a new PlayerMoves for a single play, so nothing is remembered from an earlier call.
  void Move() {
    PlayerMoves(PlayerPolicy::Sensible, _simulator.Game.Battle.BotActions, 0).Play(Own(), 0);
  }

 private:
  const GameDataProvider& _gameData = ShippedGameData();
  // Built from _gameData, so it has to be declared after it.
  Simulator _simulator{_gameData};
};

TEST(SensiblePlayer, PowersUpTheAttackingKindWithTheMostStacksRatherThanTheMostNumerousBuff) {
  SensibleBoard board({"tower.buff.speed", "tower.arrow", "tower.wind", "tower.ice", "tower.fire"});
  // Three buff towers outnumber the rest and hold three stacks between them. Counted with the
  // attackers they would win; among attackers alone, wind's two stacks beat the arrow's one.
  for (int x = 1; x <= 3; ++x) board.Put("tower.buff.speed", x, 0);
  board.Put("tower.arrow", 1, 1);
  board.Put("tower.wind", 2, 1, /*stacks=*/2);
  board.Own().NextTowerSpawnCost = 1'000;  // dearer than a power-up, as late in a battle
  board.Move();
  EXPECT_EQ(board.Own().PowerUpLevels, (OrderedMap<std::string, int>{{"tower.wind", 1}}));
}

TEST(SensiblePlayer, SpendsAJokerOnACrowdedBoardThatHoldsNoPairOfOneKind) {
  SensibleBoard board({"tower.trump", "tower.arrow", "tower.wind", "tower.ice", "tower.fire"});
  // No kind appears twice with the same number of stacks, so no ordinary pair can merge. The joker
  // has one stack, and the lone arrow is the one other tower with as many.
  const std::pair<const char*, int> towers[] = {
      {"tower.trump", 1}, {"tower.arrow", 1}, {"tower.arrow", 2}, {"tower.arrow", 3},
      {"tower.wind", 2},  {"tower.wind", 3},  {"tower.ice", 3},   {"tower.ice", 4},
      {"tower.fire", 4},  {"tower.fire", 5}};
  int place = 0;
  for (const auto& [id, stacks] : towers) {
    // Fills two rows of five: places 0 to 4 go to x 1 to 5 at y 0, and places 5 to 9 to the same x
    // at y 1.
    board.Put(id, 1 + place % 5, place / 5, stacks);
    ++place;
  }
  board.Move();
  const auto& built = board.Own().SpawnedTowers;
  // Merging two of the ten towers leaves nine; a tower built in the same move would bring the
  // count back to ten.
  ASSERT_EQ(built.size(), 9U);
  EXPECT_EQ(std::ranges::count_if(built, [](const auto& t) { return t->Stacks == 1; }), 0);
  // The joker and the lone arrow are now one tower of two stacks, beside the arrow and the wind.
  EXPECT_EQ(std::ranges::count_if(built, [](const auto& t) { return t->Stacks == 2; }), 3);
}

TEST(ManualTimeProvider, BattleTimeAndSecondsAreBothTheCounterInMs) {
  ManualTimeProvider time;
  // The start, end and pause are filled in so that a battle time that used one of them would
  // differ from the plain counter.
  const BattleContext board{.StartTime = 5000, .EndTime = 9000, .PauseTimes = {6000}};
  time.Increment(123'456);
  EXPECT_EQ(time.GetTime(), 123'456);
  EXPECT_EQ(time.GetTimeS(), 123'456);
  EXPECT_EQ(time.GetBattleTime(board), 123'456);

  time.Reset();
  EXPECT_EQ(time.GetBattleTime(board), 0);
  EXPECT_EQ(time.Device().UtcNowMs(), 123'456);  // the device's clock never goes back
}

TEST(ManualUpdateSystem, RunsEveryFrameHandlerThenEveryFixedOneOldestFirst) {
  ManualTimeProvider time;
  UpdateSystem loop(UpdateSystem::Order::OldestFirst);
  ManualUpdateSystem manual(loop, time);
  // The handlers are added with the two kinds mixed, so the expected order cannot come from
  // registration alone.
  std::vector<std::string> calls;
  loop.AddFixed([&] { calls.emplace_back("fixed A"); });
  loop.Add([&] { calls.push_back(fmt::format("frame A at {}", time.GetTime())); });
  loop.AddFixed([&] { calls.emplace_back("fixed B"); });
  loop.Add([&] { calls.emplace_back("frame B"); });

  // The clock moves before the handlers run, which is why the first frame handler already reads
  // 100.
  manual.Increment(100);

  EXPECT_EQ(calls, (std::vector<std::string>{"frame A at 100", "frame B", "fixed A", "fixed B"}));
}

TEST(StateHash, ChangesWithAnyMemberOfAnyBoard) {
  const GameDataProvider& gameData = ShippedGameData();
  Simulator simulator(gameData);
  simulator.Battles.Simulate(Bot(gameData, "bot.lamb"), Bot(gameData, "bot.warden"));
  MatchContextProvider& match = simulator.Game.Data.Match;
  BattleContext& enemy = *match.GetEnemyContext();
  // Puts a mob on the board for the first two changes, which alter the last one in the list.
  enemy.SpawnedMobs.push_back(std::make_shared<MobModel>(
      MobModel{.Entity = &*gameData.Mobs.begin(), .MaxHealth = 10, .Health = 10}));

  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a mob's health", [&] { enemy.SpawnedMobs.back()->Health = 9; }},
      {"a mob's armour", [&] { enemy.SpawnedMobs.back()->ArmorDecrease.Triggers.push_back({}); }},
      {"a life", [&] { --match.GetOwnContext()->LifeCount; }},
      {"a purse", [&] { enemy.Wallet.begin().value().Amount += 1; }},
      {"a board's generator", [&] { enemy.Random.NextInt(); }},
      {"the wave", [&] { ++match.GetContext().CurrentWaveSegment; }},
      {"a seen command",
       [&] {
         match.GetOwnContext()->CompletedBattleCommands.insert(simulator.Game.Core.Guids.New());
       }},
  };
  // The changes pile up on one battle, so each is compared with a hash taken just before it and
  // not with the starting state.
  for (const auto& [what, change] : changes) {
    const std::uint64_t before = HashBattleState(match);
    // Hashing twice shows that it only reads. If it drew a number from a board's generator, for
    // instance, the second value would differ and the check below would prove nothing.
    EXPECT_EQ(HashBattleState(match), before) << "hashing changed nothing";
    change();
    EXPECT_NE(HashBattleState(match), before) << what;
  }
}

}  // namespace
}  // namespace quarn
