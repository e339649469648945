#pragma once

#include <string>

namespace velku {

// Keys of screens that may be open only once at a time (RootUI::addObjectAtLayer).
class PopupIdentifier {
 public:
  // The toast shown when no help chance is left today.
  static inline const std::string HELP_CNT_ERROR = "help_cnt_error";
};

}  // namespace velku
