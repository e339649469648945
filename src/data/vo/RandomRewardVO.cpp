/*
 * Parses weighted prize tables and draws prizes from them. A draw goes from the level to its list,
 * then a random number picks by running sum of the weights.
 */
#include "data/vo/RandomRewardVO.h"

#include <algorithm>
#include <cmath>

#include "data/vo/ValueConversion.h"
#include "platform/core/RandomSource.h"

namespace velku {

RandomRewardVO::RandomRewardVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      prob_(vo::readInt(rawData(), "prob")),
      rewardCode_(vo::readText(rawData(), "code")),
      rewardCntMin_(vo::readInt(rawData(), "cntMin")),
      rewardCntMax_(vo::readInt(rawData(), "cntMax")) {}

RandomRewardListVO::RandomRewardListVO(nlohmann::json raw) : AbstractValueObject(std::move(raw)) {
  if (!rawData().is_array()) return;
  for (const auto& level : rawData()) {
    auto& list = lists_.emplace_back();
    // The empty list stays in place, so the lists after it keep their level.
    if (!level.is_array()) continue;
    for (const auto& prize : level) list.push_back(std::make_shared<RandomRewardVO>(prize));
  }
}

// With three lists, level 5 gives index 2 and level 0 gives index 0.
const std::vector<RandomRewardPtr>& RandomRewardListVO::rewardList(int level) const {
  static const std::vector<RandomRewardPtr> none;
  if (lists_.empty()) return none;
  const auto last = static_cast<int>(lists_.size()) - 1;
  return lists_[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

RandomRewardPtr RandomRewardListVO::randomReward(int level) const {
  return pick(rewardList(level), platform::RandomSource::getInstance().nextReal());
}

// With weights 30 and 70, a draw of 0.5 gives target 50; the sums run 30, 100, so the second prize
// wins. The strict comparison keeps a leading prize of weight 0 from winning on target 0.
RandomRewardPtr RandomRewardListVO::pick(const std::vector<RandomRewardPtr>& list, double draw) {
  long long total = 0;
  for (const auto& prize : list) total += prize->prob();
  if (total <= 0) return nullptr;
  const auto target = static_cast<long long>(std::floor(draw * static_cast<double>(total)));
  long long sum = 0;
  for (const auto& prize : list) {
    sum += prize->prob();
    if (sum > target) return prize;
  }
  return list.back();
}

}  // namespace velku
