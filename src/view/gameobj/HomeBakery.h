#pragma once

#include <string>

namespace velku {

// Whether the bakery on show is the player's own. During a visit the shown map belongs to the
// visited friend: it is neither decorated nor saved, so the player's "map" and machine slots are
// written only from home.
struct HomeBakery {
  static bool shown();
  // shown(); otherwise one log line says that `what` is refused while visiting.
  static bool allows(const std::string& what);
};

}  // namespace velku
