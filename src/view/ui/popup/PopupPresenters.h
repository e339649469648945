#pragma once

#include <string>

namespace velku {

// Lets the start-up prompts and the web module's offline notice show themselves as popups on the
// UI root. Installed when the UI root is put on the root view at start-up.
class PopupPresenters {
 public:
  static inline const std::string OFFLINE_MESSAGE = "#ERR_MSG_000016";

  static void install();
};

}  // namespace velku
