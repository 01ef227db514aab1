/*
 * Times one bounded draw per iteration from a single generator, seeded alike every run.
 */
#include <benchmark/benchmark.h>

#include "core/random/random_service.h"

namespace quarn {
namespace {

void RandomDraw(benchmark::State& state) {
  RandomService random(42);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 100));
}
BENCHMARK(RandomDraw);

}  // namespace
}  // namespace quarn
