/*
 * Reads the code and name of drink records once, at construction.
 */
#include "data/drink/DrinkVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

// The fields read rawData() because raw has already been moved into the base class.
DrinkMaterialVO::DrinkMaterialVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)), code_(vo::readText(rawData(), "code")), name_(vo::readText(rawData(), "name")) {}

DrinkVO::DrinkVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)), code_(vo::readText(rawData(), "code")), name_(vo::readText(rawData(), "name")) {}

}  // namespace velku
