#pragma once

#include <string>

#include "data/vo/ItemVO.h"

namespace velku {

// An extra furniture slot sold for cash. Its "price" is a bare number of cash; its copy is a
// plain item without a price.
class SlotExtensionVO : public ItemVO {
 public:
  explicit SlotExtensionVO(nlohmann::json raw);

  // "freezer", "oven", "table", "chair" or "stand"; empty for an unknown sub-category.
  const std::string& category() const { return category_; }
  int amount() const { return amount_; }

 private:
  std::string category_;
  int amount_;
};

}  // namespace velku
