/*
 * Plays a batch of battles one after another on a single thread and reports them as a summary or
 * as one JSON line each. Run turns the command line into Options and hands them to Simulate, which
 * loads the game data, settles who sits in each seat and gives every battle the seed after the
 * last one's. The log is installed before the data loads, so an error line from loading counts
 * like one from a battle. The exit code is 0 for a run without error lines, 3 for one with them,
 * and 2 for a command line that can't be followed.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/mains/command_line.h"
#include "app/sim/simulator.h"
#include "core/log/log_system.h"
#include "core/util/program.h"
#include "core/util/version.h"
#include "data/game_data/load_game_data.h"

// Plays bots against each other without a window, as fast as one core goes, and tells how the
// battles went: to balance the content, and to catch a rule that goes wrong only now and then.

namespace quarn {
namespace {

/// Error lines go to standard error and are counted; the game's chatter goes nowhere.
class CountingLog final : public ConsoleLog {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view message) override {
    ++Errors;
    // The base class has to be named: a plain Error call would come back to this override and
    // never end.
    ConsoleLog::Error(message);
  }

  int Errors = 0;
};

// The values for a run with no arguments, which the help text also shows. An empty Bots or Deck
// means that none was asked for, and Simulate then picks the seats itself.
struct Options {
  int Battles = 1;
  int Seed = 1;
  std::vector<std::string> Bots;
  bool Json = false;
  std::string Player = "bot";
  int ThinkMs = PlayerMoves::DefaultThinkMs;
  std::vector<std::string> Deck;
};

/// False, with a message, for a deck of unknown, repeated or more than five towers.
bool CheckDeck(const GameDataProvider& gameData, const std::vector<std::string>& deck) {
  for (std::size_t i = 0; i < deck.size(); ++i) {
    // The search covers only the towers before this one and gives back its own position when it
    // finds none. For A, B, A the third tower is found at index 0 rather than 2, so it counts as
    // repeated. The lookup comes first, so an unknown tower is refused without searching.
    if (!gameData.Towers.Get(deck[i]) || std::find(deck.begin(), deck.begin() + i, deck[i]) !=
                                             deck.begin() + static_cast<std::ptrdiff_t>(i)) {
      fmt::print(stderr, "brindlemoor-sim: unknown or repeated tower '{}'\n", deck[i]);
      return false;
    }
  }
  // Checked after the loop, so a deck of six with a repeat in it is told of the repeat. An empty
  // deck passes.
  if (deck.size() <= 5) return true;
  fmt::print(stderr, "brindlemoor-sim: a deck holds five towers at most\n");
  return false;
}

/// The two seats' bots; null, with a message, for an id that the table lacks.
std::vector<const BotEntity*> FindBots(const GameDataProvider& gameData,
                                       const std::vector<std::string>& ids) {
  std::vector<const BotEntity*> bots;
  for (const std::string& id : ids) {
    const BotEntity* bot = gameData.Bots.Get(id);
    if (!bot) {
      std::vector<std::string> known;
      for (const BotEntity& each : gameData.Bots) known.push_back(each.Id);
      fmt::print(stderr, "brindlemoor-sim: unknown bot '{}'; the bots are {}\n", id,
                 fmt::join(known, ", "));
      // Failure is an empty list, not a null pointer inside one; the caller notices because it
      // asks for exactly two.
      return {};
    }
    // Points into the game data's own table, so the game data must outlive the list.
    bots.push_back(bot);
  }
  return bots;
}

// Takes a copy, so sorting leaves the caller's list in its order. For an even count it gives the
// upper of the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4, and index 2 holds 3.
int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Needs at least one outcome, since it reads the first one and asks for the shortest and longest;
// the lower bound of 1 on --battles provides it.
void PrintSummary(const std::vector<BattleOutcome>& outcomes, double wallSeconds, int errors) {
  std::array<int, 2> wins{};
  int timeouts = 0;
  std::vector<int> durations;
  std::vector<int> waves;
  double simulatedMs = 0;
  for (const BattleOutcome& outcome : outcomes) {
    // Winner is a seat's index, 0 or 1, and negative when nobody won. Undecided battles aren't
    // counted here but are what remains below once both seats' wins are taken off.
    if (outcome.Winner >= 0) ++wins[outcome.Winner];
    if (outcome.IsTimeout()) ++timeouts;
    durations.push_back(outcome.DurationMs);
    waves.push_back(outcome.WaveSegment + 1);
    // Summed as a double because an int would run out: 10,000 battles of five minutes make
    // 3,000,000,000 ms, past its 2,147,483,647.
    simulatedMs += outcome.DurationMs;
  }
  const auto count = static_cast<double>(outcomes.size());
  const auto [shortest, longest] = std::ranges::minmax(durations);
  const auto share = [&](int n) { return 100.0 * n / count; };

  fmt::print("{} battles, {} against {}\n", outcomes.size(), outcomes[0].Bots[0],
             outcomes[0].Bots[1]);
  fmt::print("  wins: seat 1 {} ({:.1f} %), seat 2 {} ({:.1f} %), undecided {}\n", wins[0],
             share(wins[0]), wins[1], share(wins[1]), outcomes.size() - wins[0] - wins[1]);
  fmt::print("  stopped at the time limit: {}\n", timeouts);
  fmt::print("  duration: median {:.1f} s, shortest {:.1f} s, longest {:.1f} s\n",
             Median(durations) / 1000.0, shortest / 1000.0, longest / 1000.0);
  fmt::print("  wave reached: median {}, highest {}\n", Median(waves), std::ranges::max(waves));
  // Simulated seconds over wall seconds: 600,000 ms of battle in 2 s gives 300. A wall time of
  // zero prints 0 instead of dividing by it.
  fmt::print(
      "  {:.0f} times faster than real time, by the wall clock ({:.2f} s for {:.0f} s of "
      "battle)\n",
      wallSeconds > 0 ? simulatedMs / 1000.0 / wallSeconds : 0.0, wallSeconds,
      simulatedMs / 1000.0);
  fmt::print("  error lines: {}\n", errors);
}

int Simulate(const Options& options) {
  CountingLog log;
  Log::Init(&log);

  const GameDataProvider gameData = LoadGameData(FolderResources(ShippedResourcesFolder()));
  const std::optional<PlayerPolicy> policy = ParsePlayerPolicy(options.Player);
  if (!policy) {
    fmt::print(stderr, "brindlemoor-sim: unknown player '{}'; bot, sensible, builder or eager\n",
               options.Player);
    return BadCommandLineExit;
  }
  std::vector<std::string> ids = options.Bots;
  // The two steps build on each other: no id becomes the table's first bot, and a single id is
  // then doubled, so A becomes A, A. Two ids stay as given.
  if (ids.empty()) ids.push_back(gameData.Bots.begin()->Id);
  if (ids.size() == 1) ids.insert(ids.begin(), ids[0]);
  const std::vector<const BotEntity*> bots = FindBots(gameData, ids);
  if (bots.size() != 2) return BadCommandLineExit;
  // A person in the first seat plays the deck a new player starts with, or the one asked for; a
  // bot there puts the towers asked for first in its own deck.
  if (!CheckDeck(gameData, options.Deck)) return BadCommandLineExit;
  // With any policy but Bot, the first id has no part in the battles: for A,B the opponent is B,
  // and A only has to exist, since FindBots has already looked it up.
  const BotEntity first = *policy == PlayerPolicy::Bot ? BotSeatWith(*bots[0], options.Deck)
                                                       : NewPlayerSeat(gameData, options.Deck);

  Simulator simulator(gameData);
  simulator.HashesState = options.Json;  // the summary doesn't show it
  std::vector<BattleOutcome> outcomes;
  // At least 1, because the remainder below divides by it and 5 battles would give 0. Progress
  // shows only from 20 battles on: 1000 battles report every 100.
  const int progressEvery = std::max(1, options.Battles / 10);
  // Started after the data has loaded, so the speed in the summary covers the battles alone.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < options.Battles; ++i) {
    // Unsigned, so that the seeds wrap rather than overflow.
    const int seed = static_cast<int>(static_cast<unsigned>(options.Seed) + i);
    outcomes.push_back(simulator.Run(first, *bots[1], seed, *policy, options.ThinkMs));
    if (options.Json) fmt::print("{}\n", ToJsonLine(outcomes.back()));
    // Progress goes to standard error, which keeps standard output to the JSON lines or the
    // summary.
    if (options.Battles >= 20 && (i + 1) % progressEvery == 0)
      fmt::print(stderr, "{} of {} battles\n", i + 1, options.Battles);
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  if (!options.Json) PrintSummary(outcomes, wall.count(), log.Errors);

  Log::Init(nullptr);
  return log.Errors == 0 ? 0 : 3;
}

int Run(int argc, char** argv) {
  CLI::App app("Plays bots against each other, without a window, as fast as it can.",
               "brindlemoor-sim");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", quarn::AppVersion()));
  quarn::Options options;
  app.add_option("--battles", options.Battles, "How many battles")
      ->check(CLI::Range(1, 1'000'000'000))
      ->capture_default_str();
  // The seventh battle of a run with seed 1 gets seed 7. At both upper limits the last seed is
  // 1,000,000,000 + 999,999,999 = 1,999,999,999, which still fits an int.
  app.add_option("--seed", options.Seed, "The first battle's seed; each next battle takes the next")
      ->check(CLI::Range(0, 1'000'000'000))
      ->capture_default_str();
  app.add_option("--bots", options.Bots,
                 "The two seats' bot ids, as A,B; one id plays both seats (the first bot twice)")
      ->delimiter(',')
      ->expected(1, 2);
  // Any word is accepted here; Simulate checks it against the known policies once the game data is
  // loaded.
  app.add_option(
         "--player", options.Player,
         "Who plays seat 1: its bot, or a new player with the starting deck at level 1 "
         "who plays 'sensible' (builds, merges equal pairs on a crowded board, powers up its most "
         "numerous "
         "kind), 'builder' (only builds) or 'eager' (as sensible, but merges every pair at once); "
         "its opponent is the last of --bots")
      ->capture_default_str();
  app.add_option("--think-ms", options.ThinkMs, "The new player's least time between two moves")
      ->check(CLI::Range(0, 600'000))
      ->capture_default_str();
  // No count is set here: CheckDeck refuses more than five, as well as unknown and repeated
  // towers, because it needs the loaded tower table.
  app.add_option("--deck", options.Deck,
                 "The new player's towers in place of the starting deck, as A,B,...; fewer than "
                 "five are filled up at random as a bot's deck is. With '--player bot', the "
                 "towers go first into the first bot's deck, before its own picks")
      ->delimiter(',');
  app.add_flag("--json", options.Json, "One line of JSON a battle, in place of the summary");
  app.footer(
      "Exits with 2 for a command line it can't follow, and with 3 when the game logged an "
      "error line.");
  // A value means that the run ends here with that exit code, before any game data is loaded.
  if (const std::optional<int> exit = ParseCommandLine(app, argc, argv)) return *exit;

  return Simulate(options);
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor-sim", quarn::Run, argc, argv);
}
