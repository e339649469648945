#pragma once

#include <nlohmann/json.hpp>

#include "data/vo/BreadVO.h"

namespace velku {

// The bread fields of oven and stand records: "bread" (the recipe code), "btype" and "cnt".
class MachineRecords {
 public:
  static void writeBread(nlohmann::json& record, const BreadVO& bread);
  // A copy of the recipe's premium row for "btype" "premium", else of its current row, with the
  // record's count; nullptr when the code names no recipe.
  static BreadPtr readBread(const nlohmann::json& record);
};

}  // namespace velku
