/*
 * Turns command-line options into a run of seeded battles and reports on them. Run fills an
 * Options from the arguments and hands it to Play, which builds one set of battle options and
 * calls PlayTwinBattle with it once for each seed, one battle after another. Outcomes gather in a
 * vector; each is printed at once as JSON, or PrintSummary reduces them all to totals and means at
 * the end. Results go to standard output, progress to standard error, so the two can be piped
 * apart. One battle whose devices disagree is enough to make the exit code 3.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/mains/command_line.h"
#include "app/twin/twin_battle.h"
#include "core/log/log_system.h"
#include "core/util/program.h"
#include "core/util/version.h"

// Plays battles between two whole clients over a room in this process, through a link that delays,
// jitters, loses and cuts, and tells how they went and whether the two devices agreed: to see
// what the link does to a battle, and to find where two devices part.

namespace quarn {
namespace {

/// Error lines are counted; the first few go to standard error, the game's chatter nowhere.
class CountingLog final : public ConsoleLog {
 public:
  static constexpr int Shown = 20;

  void Info(std::string_view) override {}
  void Error(std::string_view message) override {
    if (++Errors <= Shown) ConsoleLog::Error(message);
    if (Errors == Shown) ConsoleLog::Error("... and further error lines are only counted");
  }

  // Read by Play after the last battle, for the summary's final line.
  int Errors = 0;
};

struct Options {
  int Battles = 1;
  int Seed = 1;
  std::string Type = "pvp";
  // Host first, guest second. Play and PrintSummary index both, so there must be two entries by
  // the time Play is called; Run sees to that when one number is given.
  std::vector<int> DelayMs = {0, 0};
  int JitterMs = 0;
  // A share, not a percentage: 0.05 is printed as 5.0 %.
  double Loss = 0;
  // For this cut and the guest's, 0 leaves the cut out of the summary's heading.
  int CutHostMs = 0;
  int CutGuestMs = 0;
  int ClockApartMs = 60'000;
  std::string Player = "bot";
  bool Json = false;
};

// Sorts its own copy, so the caller's order stays. With an even count it takes the upper of the
// two middle values, not their mean: 10, 20, 30, 40 gives 30. No values give 0.
int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Needs at least one outcome, since it divides by their number and takes the shortest and longest
// duration; the parser's lower bound of 1 on --battles ensures that.
void PrintSummary(const Options& options, const std::vector<TwinOutcome>& outcomes,
                  double cpuSeconds, double wallSeconds, int errors) {
  std::array<int, 2> wins{};
  int unfinished = 0, agreed = 0, rejoins = 0, fallbacks = 0, checkpoints = 0;
  std::vector<int> durations;
  // A double, because the sum outgrows an int in long runs: 12,000 battles of 180,000 ms make
  // 2,160,000,000.
  double battleMs = 0;
  MoveCounts moves, sent;
  // Points into outcomes, which must not change while this is in use.
  std::vector<const TwinOutcome*> differing;
  for (const TwinOutcome& outcome : outcomes) {
    // A negative winner adds to neither side, and so ends up in the undecided number below.
    if (outcome.Winner >= 0) ++wins[static_cast<std::size_t>(outcome.Winner)];
    unfinished += !outcome.Finished;
    agreed += outcome.Agree;
    if (!outcome.Agree) differing.push_back(&outcome);
    rejoins += outcome.Rejoins;
    // Counts battles with at least one fallback, while the rejoins above are summed: a battle with
    // three of each adds 3 rejoins but 1 here.
    fallbacks += outcome.Fallbacks > 0;
    checkpoints += outcome.Checkpoints;
    durations.push_back(outcome.DurationMs);
    battleMs += outcome.DurationMs;
    moves += outcome.Moves;
    sent += outcome.Sent;
  }
  const auto count = static_cast<double>(outcomes.size());
  const auto share = [&](int n) { return 100.0 * n / count; };
  const auto [shortest, longest] = std::ranges::minmax(durations);

  fmt::print(
      "{} {} battles of {} players, delay {} ms host, {} ms guest, jitter {} ms, loss {:.1f} %",
      outcomes.size(), options.Type, options.Player, options.DelayMs[0], options.DelayMs[1],
      options.JitterMs, 100 * options.Loss);
  if (options.CutHostMs > 0) fmt::print(", host cut {} ms", options.CutHostMs);
  if (options.CutGuestMs > 0) fmt::print(", guest cut {} ms", options.CutGuestMs);
  fmt::print("\n");
  fmt::print("  wins: host {} ({:.1f} %), guest {} ({:.1f} %), undecided {}\n", wins[0],
             share(wins[0]), wins[1], share(wins[1]), outcomes.size() - wins[0] - wins[1]);
  fmt::print("  unfinished at the {} min limit: {}\n", TwinBattleLimitMs / 60'000, unfinished);
  fmt::print("  duration: mean {:.1f} s, median {:.1f} s, shortest {:.1f} s, longest {:.1f} s\n",
             battleMs / count / 1000.0, Median(durations) / 1000.0, shortest / 1000.0,
             longest / 1000.0);
  fmt::print("  agreed: {} of {}, over {:.1f} checkpoints a battle\n", agreed, outcomes.size(),
             checkpoints / count);
  // Names at most five differing battles, in the order played; a seed given here can go back in
  // through --seed, with the same other options, to play that battle alone.
  for (std::size_t i = 0; i < std::min<std::size_t>(differing.size(), 5); ++i) {
    fmt::print("    seed {} at {:.1f} s: {}\n", differing[i]->Seed,
               differing[i]->DifferenceAtMs / 1000.0, differing[i]->Difference);
  }
  fmt::print("  rejoins: {}; battles that went to the bot: {}\n", rejoins, fallbacks);
  fmt::print("  moves a battle: {:.1f} spawns, {:.1f} stacks, {:.1f} swaps, {:.1f} power-ups\n",
             moves.Spawns / count, moves.Stacks / count, moves.Swaps / count,
             moves.PowerUps / count);
  if (options.Player == "people") {
    fmt::print("  sent a battle: {:.1f} spawns, {:.1f} stacks, {:.1f} swaps, {:.1f} power-ups\n",
               sent.Spawns / count, sent.Stacks / count, sent.Swaps / count, sent.PowerUps / count);
  }
  // Guards against a CPU time of 0, which a very short run can measure. For example, 10 battles of
  // 180 s each in 6 s of CPU give 1.67 battles per CPU second and 300 times real time.
  fmt::print(
      "  {:.2f} battles per CPU second, {:.0f} times faster than real time ({:.1f} s of "
      "CPU, {:.1f} s of wall time, for {:.0f} s of battle)\n",
      cpuSeconds > 0 ? count / cpuSeconds : 0.0,
      cpuSeconds > 0 ? battleMs / 1000.0 / cpuSeconds : 0.0, cpuSeconds, wallSeconds,
      battleMs / 1000.0);
  fmt::print("  error lines: {}\n", errors);
}

// Returns the exit code: 0 when every battle agreed, 3 when one or more didn't, 1 for an unknown
// player. Unfinished battles and error lines don't change it by themselves.
int Play(const Options& options) {
  CountingLog log;
  Log::Init(&log);
  const std::optional<TwinPlayers> players =
      options.Player == "bot"      ? std::optional(TwinPlayers::Bot)
      : options.Player == "people" ? std::optional(TwinPlayers::People)
                                   : std::nullopt;
  // The parser puts no check on --player, so a wrong name gets as far as this and ends the run
  // before any battle.
  if (!players) {
    fmt::print(stderr, "brindlemoor-twin: unknown player '{}'; bot or people\n", options.Player);
    return 1;
  }
  const GameDataProvider& gameData = PackedGameData();
  // Only the delay differs between the two sides; jitter and loss are shared.
  const auto link = [&](int delayMs) {
    return LinkOptions{.DelayMs = delayMs, .JitterMs = options.JitterMs, .Loss = options.Loss};
  };
  // Built once and passed unchanged to each battle, so the seed is all that varies between them.
  // The parser lets through only "pvp" and "coop", which is why one comparison settles the type.
  const TwinBattleOptions battle{
      .Type = options.Type == "coop" ? BattleType::ClassicCoop : BattleType::ClassicPvp,
      .Players = *players,
      .Host = link(options.DelayMs[0]),
      .Guest = link(options.DelayMs[1]),
      .CutHostMs = options.CutHostMs,
      .CutGuestMs = options.CutGuestMs,
      .ClockApartMs = options.ClockApartMs,
      .GameData = &gameData,
  };

  std::vector<TwinOutcome> outcomes;
  bool hasDiffered = false;
  // About a tenth of the run, rounded down: 25 battles report after every 2nd, so 12 times. Runs
  // under 20 battles report nothing.
  const int progressEvery = std::max(1, options.Battles / 10);
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < options.Battles; ++i) {
    // With --seed 101 and --battles 100 this runs from 101 to 200, so a second process can carry
    // on from 201 without playing a battle twice.
    const auto seed = static_cast<std::uint64_t>(options.Seed) + static_cast<unsigned>(i);
    outcomes.push_back(PlayTwinBattle(battle, seed));
    hasDiffered = hasDiffered || !outcomes.back().Agree;
    if (options.Json) {
      fmt::print("{}\n", ToJsonLine(outcomes.back()));
      // Flushed after each battle, so that a reader on a pipe gets the line at once and a run that
      // is stopped keeps what it has finished.
      std::fflush(stdout);
    }
    if (!options.Json && options.Battles >= 20 && (i + 1) % progressEvery == 0)
      fmt::print(stderr, "{} of {} battles\n", i + 1, options.Battles);
  }
  // Both times are taken before the summary is printed, so they cover the battles and their
  // progress or JSON output, not the report.
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  if (!options.Json) PrintSummary(options, outcomes, cpuSeconds, wall.count(), log.Errors);

  Log::Init(nullptr);
  return hasDiffered ? 3 : 0;
}

int Run(int argc, char** argv) {
  CLI::App app(
      "Plays battles between two whole clients over a room in this process, through a modelled "
      "link, and tells whether the two devices agreed.",
      "brindlemoor-twin");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", AppVersion()));
  Options options;
  app.add_option("--battles", options.Battles, "How many battles")
      ->check(CLI::Range(1, 1'000'000'000))
      ->capture_default_str();
  app.add_option("--seed", options.Seed,
                 "The first battle's seed; each next battle takes the next, so that a run splits "
                 "into processes by seed")
      ->check(CLI::Range(0, 1'000'000'000))
      ->capture_default_str();
  app.add_option("--type", options.Type, "pvp or coop")
      ->check(CLI::IsMember({"pvp", "coop"}))
      ->capture_default_str();
  // The range applies to each number separately. Without the option the two zeros of Options stay.
  app.add_option("--delay-ms", options.DelayMs,
                 "One way, between each device and the room, as HOST,GUEST; one number for both")
      ->delimiter(',')
      ->expected(1, 2)
      ->check(CLI::Range(0, 5000));
  app.add_option("--jitter-ms", options.JitterMs,
                 "Added at random to each datagram's delay, up to this much, both sides")
      ->check(CLI::Range(0, 5000))
      ->capture_default_str();
  app.add_option("--loss", options.Loss,
                 "The share of datagrams lost each way, from 0 to 1; the channel sends them again, "
                 "and what follows waits")
      ->check(CLI::Range(0.0, 0.9))
      ->capture_default_str();
  app.add_option("--cut-host-ms", options.CutHostMs,
                 "One cut of the host's link of this length, at a random moment 20 to 50 s into "
                 "the battle; from 5,000 ms on it is a drop")
      ->check(CLI::Range(0, 600'000));
  app.add_option("--cut-guest-ms", options.CutGuestMs, "The same for the guest's link")
      ->check(CLI::Range(0, 600'000));
  app.add_option("--clock-apart-ms", options.ClockApartMs,
                 "The guest's wall clock is off the host's by up to this much, drawn by the seed")
      ->check(CLI::Range(0, 86'400'000))
      ->capture_default_str();
  app.add_option(
         "--player", options.Player,
         "Who plays both seats: 'bot' (the bot's logic) or 'people' (builds, merges, powers "
         "up and swaps at a person's pace, and now and then hastily, before the room has "
         "answered the last move)")
      ->capture_default_str();
  app.add_flag("--json", options.Json, "One line of JSON a battle, in place of the summary");
  app.footer(
      "Exits with 2 for a command line it can't follow, and with 3 when the devices of a battle "
      "disagreed.");
  // A value here is an exit code to leave with at once, before any battle.
  if (const std::optional<int> exit = ParseCommandLine(app, argc, argv)) return *exit;
  // "--delay-ms 80" leaves one entry, which is doubled to 80 and 80; "80,200" already has two and
  // is kept.
  if (options.DelayMs.size() == 1) options.DelayMs.push_back(options.DelayMs[0]);

  return Play(options);
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor-twin", quarn::Run, argc, argv);
}
