#pragma once

namespace velku {

// Lets the HUD, the ring and the shop start the decorate-mode and extension batches by name.
// Decorate mode is not entered while a layout it needs is missing from the package: a toast and
// a log line say so and the bakery stays in play.
class DecoModeWiring {
 public:
  static constexpr const char* CANNOT_DECORATE_TEXT = "#DECO_MSG_000001";

  static void install();
  static bool layoutsPresent();
};

}  // namespace velku
