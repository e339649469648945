#pragma once

#include "data/character/RegularCustomerVO.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

// The notice that a regular customer's favour reached a new level; any tap closes it.
class RegularCustomerLevelupPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "toast_popup_config.json";
  static inline const std::string HEAD = "#UI_TEXT_000103";
  static inline const std::string TAIL = "#UI_TEXT_000104";

  explicit RegularCustomerLevelupPopup(const RegularCustomerVO& regular);
};

}  // namespace velku
