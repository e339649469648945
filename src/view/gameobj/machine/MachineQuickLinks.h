#pragma once

#include <string>

namespace velku {

// The quick links "bake" and "material" of event banners and notices: the choice screen of the
// first idle oven or freezer of the bakery on show (the remembered product is not used), else a
// toast saying that none is idle.
struct MachineQuickLinks {
  static constexpr const char* NO_IDLE_OVEN_TEXT = "#UI_TEXT_000130";
  static constexpr const char* NO_IDLE_FREEZER_TEXT = "#UI_TEXT_000131";

  static void bake(const std::string& tabId = "tab1");
  static void material();
};

}  // namespace velku
