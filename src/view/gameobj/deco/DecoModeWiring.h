#pragma once

#include <string>

namespace velku {

// Lets the HUD, the ring and the shop start the decorate-mode and extension batches by name.
// Decorate mode is not entered while a layout it needs is missing from the package, and none of
// these batches starts while a friend's bakery is on show: a toast and a log line say so and the
// bakery stays in play.
class DecoModeWiring {
 public:
  static constexpr const char* CANNOT_DECORATE_TEXT = "#DECO_MSG_000001";

  static void install();
  static bool layoutsPresent();
  // Whether decorating and placing may begin: not while a visit shows a friend's bakery, whatever
  // screen asks (the toast says so).
  static bool decoratingAllowed();

 private:
  static bool mayStart(const std::string& batch);
};

}  // namespace velku
