#pragma once

#include "data/vo/ItemVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// A costume of the player character.
class CostumeVO : public ItemVO {
 public:
  explicit CostumeVO(nlohmann::json raw)
      : ItemVO(std::move(raw)),
        expStat_(vo::readInt(rawData(), "expStat")),
        goldStat_(vo::readInt(rawData(), "coinStat")),
        decoStat_(vo::readInt(rawData(), "decoStat")),
        isNew_(vo::readFlag(rawData(), "isNew")),
        isDiscounting_(vo::readFlag(rawData(), "isDiscountin")) {}

  // Experience and gold added to every stand harvest while worn.
  int expStat() const { return expStat_; }
  int goldStat() const { return goldStat_; }
  // Decoration points added to the bakery's sum while worn.
  int decoStat() const { return decoStat_; }
  bool isNew() const { return isNew_; }
  bool isDiscounting() const { return isDiscounting_; }

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<CostumeVO>(rawData());
  }

 private:
  int expStat_;
  int goldStat_;
  int decoStat_;
  bool isNew_;
  bool isDiscounting_;
};

using CostumePtr = std::shared_ptr<CostumeVO>;

}  // namespace velku
