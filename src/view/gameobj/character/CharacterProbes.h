#pragma once

namespace velku {

// What scripts see of the figures: `print figures`, one line per figure on the player's map
// (code, type, tile, display position, open offer); and what `tap object` reaches: "trash" not
// yet swept, "takeout" (a customer offering one) and "customer" (one with any open offer).
class CharacterProbes {
 public:
  static void registerScriptProbes();
};

}  // namespace velku
