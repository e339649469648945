// Runs the benchmarks, then prints each measured ratio and cost with its limit; the exit status
// is 1 when any is past its limit.
#include <iostream>

#include <benchmark/benchmark.h>

#include "Limits.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::reportLimits(std::cout) ? 0 : 1;
}
