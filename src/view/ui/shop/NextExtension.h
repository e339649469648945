#pragma once

#include <string>
#include <vector>

#include "data/vo/ExtensionVO.h"

namespace velku {

// Which extensions the bakery's square is offered at each width, and at which width the next one
// raises the place limit of a furniture type. An extension belongs to the width whose number its
// name contains; at each width only the first of them decides the next place.
struct NextExtension {
  static constexpr int NONE = -1;
  static inline const std::vector<std::string> LIMITED_TYPES{"chair", "table", "freezer", "stand", "oven"};

  static std::vector<ExtensionPtr> offeredAt(int width, const std::vector<ExtensionPtr>& catalogue);
  // From the width on, the first width whose first extension adds places for the type; NONE when
  // a width offers nothing first, or once the width is past the largest square.
  static int sizeFor(const std::string& type, int width, const std::vector<ExtensionPtr>& catalogue);

  // The most pieces of a limited type that any number of extensions allows.
  static int maximumOf(const std::string& type);

  // The same over the catalogue and the width of the player's bakery.
  static std::vector<ExtensionPtr> offeredNow();
  static int sizeFor(const std::string& type);
  // The place line of a shop list's tab: the maximum reached, the next width ("9x9"), or none
  // left; empty for a type without a place limit.
  static std::string placeInfo(const std::string& type);
};

}  // namespace velku
