#pragma once

#include "data/vo/ExtensionVO.h"

namespace velku {

// Buying a map extension chosen in the extension list. Cash prices may be paid with event cash
// too. An extension the player cannot pay for reports the shortage and leaves the list open; one
// the player can pay for closes every popup, settles a piece held in decorate mode (or stops when
// it cannot be settled) and starts the map extension with one copy of the extension.
struct ExtensionPurchase {
  static constexpr const char* BATCH = "ExtendMapBatch";

  static bool affordable(const ItemVO& price);
  static void choose(const ExtensionPtr& extension);

 private:
  static void reportShortage(const ItemVO& price);
  static void buy(const ExtensionVO& extension);
};

}  // namespace velku
