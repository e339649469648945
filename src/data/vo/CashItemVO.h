#pragma once

#include <vector>

#include "data/vo/ItemVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// An item of the cash shop. Its copy is a plain item.
class CashItemVO : public ItemVO {
 public:
  explicit CashItemVO(nlohmann::json raw)
      : ItemVO(std::move(raw)),
        bonus_(vo::readInt(rawData(), "bonus")),
        reward_(readAmounts(vo::field(rawData(), "reward"))) {}

  int bonus() const { return bonus_; }
  // The amounts granted, in list order.
  const std::vector<ItemPtr>& reward() const { return reward_; }

 private:
  int bonus_;
  std::vector<ItemPtr> reward_;
};

}  // namespace velku
