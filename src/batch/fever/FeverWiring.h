#pragma once

namespace velku {

// Lets the HUD's fever paper start a fever, and tells it while a leader is on the map.
class FeverWiring {
 public:
  static void install();
};

}  // namespace velku
