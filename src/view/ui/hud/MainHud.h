#pragma once

namespace velku {

// Registers the head-up display's parts with the UI root, for the states that show them, and
// the script printer "hud" of what its top bars show.
class MainHud {
 public:
  static void install();
};

}  // namespace velku
