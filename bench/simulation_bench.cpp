#include <chrono>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/sim/simulator.h"
#include "data/game_data/load_game_data.h"

// The budget: one core simulates at least 10,000 times faster than real time by the wall clock, in
// under 64 MB, and the memory after 1,000 battles is within 10 % of that after 10.

namespace quarn {
namespace {

const GameDataProvider& GameData() {
  static const GameDataProvider gameData = LoadGameData(FolderResources(ShippedResourcesFolder()));
  return gameData;
}

/// The resident memory of the process, in MB.
double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

/// One battle after another between two unequal bots, as `brindlemoor-sim` plays them for its
/// summary; "x_real_time" is battle time over wall-clock time, as the simulator tells it too.
void SimulatedBattle(benchmark::State& state) {
  // What the benchmarks before this one freed goes back to the system, so that the memory told is
  // this process's with the simulator, not the room benchmarks' heap (the simulator alone, as
  // `brindlemoor-sim`, holds about 9 MB).
  malloc_trim(0);
  Simulator simulator(GameData());
  simulator.HashesState = false;
  const BotEntity& first = *GameData().Bots.Get("bot.peatcutter");
  const BotEntity& second = *GameData().Bots.Get("bot.warden");
  double battleMs = 0;
  int seed = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) battleMs += simulator.Run(first, second, ++seed).DurationMs;
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  state.counters["x_real_time"] = wall.count() > 0 ? battleMs / wall.count() : 0;
  state.counters["rss_mb"] = ResidentMb();
}
BENCHMARK(SimulatedBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

/// The memory after 10 battles and after 1,000, in one simulator: whether battles leave anything
/// behind. Two things in it are not left behind, and both readings are taken alike for them:
/// - The simulator holds the battle it played last and the one before it, and battles differ in
///   size; so the last two of the 1,000 are the 9th and the 10th again.
/// - malloc keeps the pages that the largest battle so far has freed, and among 1,000 battles that
///   one is larger than among 10; so the memory is read with those pages, and again after handing
///   them back (`malloc_trim`), which is the figure held to the budget.
void ThousandBattles(benchmark::State& state) {
  constexpr int measured = 10;
  constexpr int battles = 1000;
  const auto measure = [&state](const std::string& after) {
    state.counters["rss_mb_with_free_pages_after_" + after] = ResidentMb();
    malloc_trim(0);
    state.counters["rss_mb_after_" + after] = ResidentMb();
  };
  for (auto _ : state) {
    Simulator simulator(GameData());
    const BotEntity& first = *GameData().Bots.Get("bot.peatcutter");
    const BotEntity& second = *GameData().Bots.Get("bot.warden");
    for (int battle = 1; battle <= battles; ++battle) {
      const int seed = battle > battles - 2 ? measured - (battles - battle) : battle;
      simulator.Run(first, second, seed);
      if (battle == measured) measure("10");
    }
    measure("1000");
  }
}
BENCHMARK(ThousandBattles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace quarn
