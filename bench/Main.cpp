// Runs the benchmarks, then prints each measured ratio and cost with its limit; the exit status
// is 1 when any is past its limit.
#include <iostream>

#include <benchmark/benchmark.h>

#include "Limits.h"
#include "platform/core/Singleton.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int status = bench::reportLimits(std::cout) ? 0 : 1;
  // As the game does: the managers and maps a benchmark made go newest first, before the clock
  // they still run on is gone with the rest of the process.
  platform::SingletonRegistry::resetAll();
  return status;
}
