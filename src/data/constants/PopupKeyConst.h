#pragma once

#include <string>

namespace velku {

// Keys of the UI root under which at most one screen of a kind is shown.
class PopupKeyConst {
 public:
  static inline const std::string QUEST_POPUP = "quest";
};

}  // namespace velku
