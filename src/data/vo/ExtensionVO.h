#pragma once

#include <string>

#include "data/vo/ItemVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// An offer of a map extension. Its name carries the map edge it extends ("... 8 ..."); owning
// it raises the furniture limits by its own limits. The player's level decides only whether it
// can be bought: it always costs its table price.
class ExtensionVO : public ItemVO {
 public:
  explicit ExtensionVO(nlohmann::json raw)
      : ItemVO(std::move(raw)),
        decoLimit_(vo::readInt(rawData(), "decoLimit")),
        chairLimit_(vo::readInt(rawData(), "chair")),
        tableLimit_(vo::readInt(rawData(), "table")),
        ovenLimit_(vo::readInt(rawData(), "oven")),
        freezerLimit_(vo::readInt(rawData(), "freezer")),
        standLimit_(vo::readInt(rawData(), "stand")) {}

  // Best decoration score the player must have reached before buying it.
  int decoLimit() const { return decoLimit_; }
  int chairLimit() const { return chairLimit_; }
  int tableLimit() const { return tableLimit_; }
  int ovenLimit() const { return ovenLimit_; }
  int freezerLimit() const { return freezerLimit_; }
  int standLimit() const { return standLimit_; }

  // The further pieces of a furniture type ("chair", "table", "stand", "oven", "freezer"); 0 for others.
  int getLimitOfType(const std::string& type) const {
    if (type == "chair") return chairLimit_;
    if (type == "table") return tableLimit_;
    if (type == "stand") return standLimit_;
    if (type == "oven") return ovenLimit_;
    if (type == "freezer") return freezerLimit_;
    return 0;
  }

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<ExtensionVO>(rawData());
  }

 private:
  int decoLimit_;
  int chairLimit_;
  int tableLimit_;
  int ovenLimit_;
  int freezerLimit_;
  int standLimit_;
};

using ExtensionPtr = std::shared_ptr<ExtensionVO>;

}  // namespace velku
