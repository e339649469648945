#pragma once

#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// The title of one level ("TitleData.json" row).
class UserTitleVO : public AbstractValueObject {
 public:
  explicit UserTitleVO(nlohmann::json raw)
      : AbstractValueObject(std::move(raw)), title_(vo::readText(rawData(), "title")) {}

  const std::string& title() const { return title_; }

 private:
  std::string title_;
};

}  // namespace velku
