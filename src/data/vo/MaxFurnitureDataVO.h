#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// The furniture caps of one level ("maxDecos" row of the level table).
class MaxFurnitureDataVO : public AbstractValueObject {
 public:
  using AbstractValueObject::AbstractValueObject;

  // The cap for a furniture type word; unlimited when the row does not name the type.
  int getMaxFurnitureNumFor(const std::string& type) const {
    if (vo::field(rawData(), type).is_null()) return std::numeric_limits<std::int32_t>::max();
    return vo::readInt(rawData(), type);
  }
};

}  // namespace velku
