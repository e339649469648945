/*
 * Collects values and limits by name in one process-wide map while benchmarks run, then prints
 * them sorted by name and sums them up in one result.
 */
#include "Limits.h"

#include <iomanip>
#include <map>
#include <ostream>

namespace bench {

namespace {

struct Measured {
  double value;
  double limit;
};

std::map<std::string, Measured>& measured() {
  static std::map<std::string, Measured> all;
  return all;
}

}  // namespace

void expectAtMost(benchmark::State& state, const std::string& name, double value, double limit) {
  state.counters[name] = value;
  state.counters[name + "_limit"] = limit;
  measured()[name] = {value, limit};
}

bool reportLimits(std::ostream& out) {
  bool allHold = true;
  out << "\nlimits:\n";
  for (const auto& [name, each] : measured()) {
    // A value equal to its limit holds. The comparison uses the unrounded value: 5.0004 against 5
    // prints as 5.000 yet is past.
    const bool holds = each.value <= each.limit;
    allHold = allHold && holds;
    out << "  " << std::left << std::setw(44) << name << std::right << std::fixed << std::setprecision(3)
        << std::setw(10) << each.value << "  limit " << std::setw(8) << each.limit << "  " << (holds ? "ok" : "PAST THE LIMIT")
        << '\n';
  }
  if (measured().empty()) out << "  (none measured)\n";
  // Stays true when nothing was measured.
  return allHold;
}

}  // namespace bench
