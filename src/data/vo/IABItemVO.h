#pragma once

#include <string>
#include <vector>

#include "data/vo/ItemVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// A store product bought with real money; its price is an amount of "MN00004" (won).
class IABItemVO : public ItemVO {
 public:
  explicit IABItemVO(nlohmann::json raw)
      : ItemVO(std::move(raw)),
        iabCode_(vo::readText(rawData(), "iabCode")),
        serverType_(vo::readInt(rawData(), "serverType")),
        isEvent_(vo::readFlag(rawData(), "isEvent")),
        reward_(readAmounts(vo::field(rawData(), "reward"))) {}

  // The product id in the store.
  const std::string& iabCode() const { return iabCode_; }
  int serverType() const { return serverType_; }
  bool isEvent() const { return isEvent_; }
  // The amounts granted, in list order.
  const std::vector<ItemPtr>& reward() const { return reward_; }

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<IABItemVO>(rawData());
  }

 private:
  std::string iabCode_;
  int serverType_;
  bool isEvent_;
  std::vector<ItemPtr> reward_;
};

}  // namespace velku
