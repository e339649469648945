/*
 * Works out a fever's payout from its arguments alone, with nothing stored, so the same combo and
 * draw give the same reward.
 */
#include "batch/fever/FeverReward.h"

#include <algorithm>

namespace velku {

namespace {

constexpr int GOLD_BY_BAND[] = {100, 150, 200, 250, 300};
constexpr int HEARTS_BY_BAND[] = {1, 2, 3, 4, 5};

struct ExactBonus {
  int combo;
  int gold;
  int hearts;
};
constexpr ExactBonus EXACT_BONUSES[] = {{10, 500, 0}, {20, 0, 5}, {30, 1000, 0}, {40, 0, 10}};

}  // namespace

FeverReward FeverReward::of(int combo, double draw) {
  // Clamped to the five table entries: 7 gives band 0, while 40 and above stay at band 4.
  const int band = std::clamp(combo / 10, 0, 4);
  FeverReward reward;
  if (draw < GOLD_CHANCE) {
    reward.gold = GOLD_BY_BAND[band];
  } else {
    reward.hearts = HEARTS_BY_BAND[band];
  }
  // Combo 20 with draw 0.5 pays 200 gold from band 2 plus 5 hearts here; combo 21 gets no bonus.
  for (const ExactBonus& bonus : EXACT_BONUSES) {
    if (combo != bonus.combo) continue;
    reward.gold += bonus.gold;
    reward.hearts += bonus.hearts;
  }
  return reward;
}

}  // namespace velku
