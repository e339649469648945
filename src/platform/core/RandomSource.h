#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Singleton.h"

namespace platform {

// The one source of the game's random draws. Unseeded it starts from the system's entropy; a
// seeded source gives the same sequence on every run (the setting `random_seed`, or a test).
class RandomSource : public Singleton<RandomSource> {
 public:
  void seed(std::uint32_t value) { engine_.seed(value); }
  // A real number in [0, 1), the same on every platform for one seed.
  double nextReal();

 private:
  friend class Singleton<RandomSource>;
  RandomSource() = default;

  std::mt19937 engine_{std::random_device{}()};
};

}  // namespace platform
