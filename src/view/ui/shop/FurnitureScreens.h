#pragma once

namespace velku {

// Registers the furniture-limit, stash and gift-shop screens by class name.
struct FurnitureScreens {
  static void install();
};

}  // namespace velku
