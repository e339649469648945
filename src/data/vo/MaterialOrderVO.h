#pragma once

#include "data/vo/ItemVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// A material order that a freezer delivers. Its copy is a plain item.
class MaterialOrderVO : public ItemVO {
 public:
  explicit MaterialOrderVO(nlohmann::json raw)
      : ItemVO(std::move(raw)),
        buildTime_(vo::readInt(rawData(), "buildTime")),
        outcome_(vo::readInt(rawData(), "outcome")),
        buildExp_(vo::readInt(rawData(), "sellExp")) {}

  // Seconds from the order to the delivery.
  int buildTime() const { return buildTime_; }
  // Units of material ("IT00001") delivered.
  int outcome() const { return outcome_; }
  int buildExp() const { return buildExp_; }

 private:
  int buildTime_;
  int outcome_;
  int buildExp_;
};

}  // namespace velku
