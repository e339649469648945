#pragma once

#include <iosfwd>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// Records a measured value that must stay at or below its limit (shown as counters too). A
// benchmark runs several times; the last value recorded under a name is the one that counts.
void expectAtMost(benchmark::State& state, const std::string& name, double value, double limit);

// Prints every recorded value with its limit; false when any is past it.
bool reportLimits(std::ostream& out);

}  // namespace bench
