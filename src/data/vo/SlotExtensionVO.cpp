/*
 * Turns a sub-category number into a furniture word, so 5 gives "oven", and wraps the bare price
 * as an amount of "MN00002", whose catalogue record must exist by then or the price is null.
 */
#include "data/vo/SlotExtensionVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {
namespace {

std::string categoryOf(int subCategory) {
  switch (subCategory) {
    case 10: return "freezer";
    case 5: return "oven";
    case 6: return "table";
    case 7: return "chair";
    case 4: return "stand";
    default: return {};
  }
}

}  // namespace

SlotExtensionVO::SlotExtensionVO(nlohmann::json raw)
    : ItemVO(std::move(raw)),
      category_(categoryOf(vo::readInt(rawData(), "subCategory"))),
      amount_(vo::readInt(rawData(), "amounts")) {
  setPrice(makeAmount("MN00002", vo::readInt(rawData(), "price")));
}

}  // namespace velku
