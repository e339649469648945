/*
 * Turns a tutorial record into an indicator; the values are matched by position, so they follow
 * the struct's member order.
 */
#include "data/vo/HelpIndicatorVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

HelpIndicatorVO HelpIndicatorVO::fromJson(const nlohmann::json& record) {
  return {vo::readText(record, "target"),
          {static_cast<float>(vo::readReal(record, "x")), static_cast<float>(vo::readReal(record, "y"))},
          vo::readFlag(record, "exceptional")};
}

}  // namespace velku
