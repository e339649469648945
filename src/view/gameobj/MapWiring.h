#pragma once

namespace velku {

// Connects the bakery map to the data layer, the HUD and the action queue, and shows it to input
// scripts.
class MapWiring {
 public:
  // Before the save is restored: the restore builds the map through these.
  static void install();
  // Once the catalogue is loaded: every piece type and catalogue code as an object kind of
  // `tap object`, and the printer "map".
  static void registerScriptProbes();
};

}  // namespace velku
