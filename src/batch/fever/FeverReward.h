#pragma once

namespace velku {

// What a fever pays for the take-outs collected during it: from one draw in [0, 1), gold (below
// 0.7) or hearts by the band of tens, plus the bonus of an exact 10, 20, 30 or 40.
struct FeverReward {
  static constexpr double GOLD_CHANCE = 0.7;

  int gold = 0;
  int hearts = 0;

  static FeverReward of(int combo, double draw);
  bool operator==(const FeverReward&) const = default;
};

}  // namespace velku
