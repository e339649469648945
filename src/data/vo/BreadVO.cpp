/*
 * Reads a grade row's table columns into typed fields once, at construction. Cloning runs the same
 * constructor, so a copy has the table's upgrade chances again, not those set later.
 */
#include "data/vo/BreadVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

// The base has already taken over raw, so the fields read rawData(). Mind the column names: sexp
// fills buildExp_, while cexp fills sellExp_.
BreadVO::BreadVO(nlohmann::json raw, std::weak_ptr<BreadGroupVO> breadGroup)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "code")),
      name_(vo::readText(rawData(), "title")),
      type_(vo::readText(rawData(), "type")),
      grade_(vo::readInt(rawData(), "grade")),
      buildTime_(vo::readInt(rawData(), "maketime")),
      buildCost_(vo::readInt(rawData(), "material")),
      outcome_(vo::readInt(rawData(), "product")),
      buildExp_(vo::readInt(rawData(), "sexp")),
      sellTime_(vo::readInt(rawData(), "saletime")),
      sellPrice_(vo::readInt(rawData(), "saleprice")),
      sellExp_(vo::readInt(rawData(), "cexp")),
      lvUpExp_(vo::readInt(rawData(), "Pexp")),
      upgradeCoinCost_(vo::readInt(rawData(), "gm")),
      upgradeCashCost_(vo::readInt(rawData(), "cash")),
      goldUpgradeProb_(vo::readInt(rawData(), "gmup")),
      snsUpgradeProb_(vo::readInt(rawData(), "up1")),
      breadGroup_(std::move(breadGroup)) {}

}  // namespace velku
