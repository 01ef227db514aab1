/*
 * Installs the log, then runs the registered benchmarks, or exits with 1 on unrecognized
 * arguments.
 */
#include <benchmark/benchmark.h>

#include "core/log/log_system.h"

int main(int argc, char** argv) {
  quarn::ErrorsOnlyLog log;
  quarn::Log::Init(&log);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
