#pragma once

namespace velku {

// Registers the options screen, which the dock's "config" button opens by name.
struct ConfigScreens {
  static void install();
};

}  // namespace velku
