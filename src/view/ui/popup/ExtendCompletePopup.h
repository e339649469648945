#pragma once

#include "view/ui/popup/GenericDialogs.h"

namespace velku {

// "The bakery has grown": closed by a tap.
class ExtendCompletePopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "extend_complete_popup.json";
  ExtendCompletePopup() : TapToClosePopup(LAYOUT) {}
};

}  // namespace velku
