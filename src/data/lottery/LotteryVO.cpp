/*
 * Builds a lottery from its table record and draws prizes from it by weight. The constructor
 * resolves the cost and each prize through the catalogue, and pickLottery() later walks the
 * resulting list, whose order decides which range of numbers falls to which prize.
 */
#include "data/lottery/LotteryVO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "util/LogTag.h"

namespace velku {

namespace {

ItemPtr amountOf(const nlohmann::json& record, const std::string& what) {
  const std::string code = vo::readText(record, "code");
  auto item = ItemVO::makeAmount(code, vo::readInt(record, "cnt"));
  if (!item) platform::logWarning(LogTag::LOTTERY, what + " \"" + code + "\" is not in the catalogue; it is left out");
  return item;
}

}  // namespace

LotteryVO::LotteryVO(nlohmann::json raw) : raw_(std::move(raw)) {
  code_ = vo::readText(raw_, "code");
  if (raw_.contains("cost") && raw_["cost"].is_object()) cost_ = amountOf(raw_["cost"], "the cost of " + code_);
  pickCnt_ = vo::readInt(raw_, "pickCnt");
  serverType_ = vo::readInt(raw_, "serverType");
  if (!raw_.contains("rewards") || !raw_["rewards"].is_array()) return;
  for (const auto& record : raw_["rewards"]) {
    if (!record.is_object()) continue;
    // The weight is held at 0 or above because a negative one would raise r again during the walk
    // in pickLottery().
    if (auto item = amountOf(record, "a prize of " + code_))
      rewards_.push_back(std::make_shared<LotteryRewardVO>(std::move(item), std::max(vo::readInt(record, "prob"), 0),
                                                          vo::readText(record, "rarity")));
  }
}

int LotteryVO::totalCostCnt() const {
  // Multiplied in 64 bits and then clamped: 100000 times 30000 is 3000000000, which becomes
  // 2147483647. Without a cost the total is 0.
  const std::int64_t total = static_cast<std::int64_t>(cost_ ? cost_->cnt() : 0) * pickCnt_;
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LotteryRewardPtr LotteryVO::pickLottery(double uniform) const {
  std::int64_t total = 0;
  for (const auto& reward : rewards_) total += reward->prob();
  // With weights 10, 30 and 60 and uniform 0.25, r starts at 25, is 15 after the first prize and
  // -15 after the second, which is drawn.
  auto r = static_cast<std::int64_t>(std::floor(uniform * static_cast<double>(total)));
  for (const auto& reward : rewards_) {
    r -= reward->prob();
    if (r <= 0) return reward;
  }
  // For uniform in [0, 1) the loop finds a prize whenever there is one, so this mainly answers the
  // empty list.
  return rewards_.empty() ? nullptr : rewards_.back();
}

LotteryRewardPtr LotteryVO::pickLottery() const { return pickLottery(platform::RandomSource::getInstance().nextReal()); }

}  // namespace velku
