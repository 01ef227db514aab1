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

/// The memory after 10 battles and after 1,000, in one simulator.
void ThousandBattles(benchmark::State& state) {
  for (auto _ : state) {
    Simulator simulator(GameData());
    const BotEntity& first = *GameData().Bots.Get("bot.peatcutter");
    const BotEntity& second = *GameData().Bots.Get("bot.warden");
    for (int seed = 1; seed <= 1000; ++seed) {
      simulator.Run(first, second, seed);
      if (seed == 10) state.counters["rss_mb_after_10"] = ResidentMb();
    }
    state.counters["rss_mb_after_1000"] = ResidentMb();
  }
}
BENCHMARK(ThousandBattles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace quarn
