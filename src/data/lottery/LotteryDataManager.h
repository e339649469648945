#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "data/lottery/LotteryVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The lotteries of "LotteryData.json", in file order: the first is the single pick, the second
// the five-pick.
class LotteryDataManager : public platform::Singleton<LotteryDataManager> {
 public:
  static inline const std::string TABLE = "LotteryData.json";

  // Appends one lottery per element of Data.Lotteries (a second load appends again).
  void loadFromJson(const nlohmann::json& root);
  const std::vector<LotteryPtr>& lotteries() const { return lotteries_; }
  // Null past the end.
  LotteryPtr lotteryAt(std::size_t index) const { return index < lotteries_.size() ? lotteries_[index] : nullptr; }

 private:
  friend class platform::Singleton<LotteryDataManager>;
  LotteryDataManager() = default;

  std::vector<LotteryPtr> lotteries_;
};

}  // namespace velku
