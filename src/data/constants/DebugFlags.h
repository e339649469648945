#pragma once

namespace velku {

// Development switches, all off in a normal build.
class DebugFlags {
 public:
  // Every map object outlines the tiles it covers.
  static inline bool DRAW_GAMEOBJ_GRID = false;
  // Price, lock and limit checks pass without taking anything; every recipe counts as unlocked.
  static constexpr bool SKIP_PURCHASE_CHECK = false;
  // The furniture layer logs the codes of the objects on the map after each change.
  static constexpr bool LOG_ITEMS_ON_MAP = false;
  static constexpr bool NEVER_SPAWN_NORMAL_CUSTOMER = false;
  // Every tutorial gate behaves as outside the tutorial.
  static constexpr bool SKIP_TUTORIAL = false;
  // Skips loading the configuration and quest slots and saving customers, ovens and freezers.
  static constexpr bool NOT_CONNECT_STORAGE = false;
  // The gauge-stop step waits a fixed second instead of the target's remaining gauge time.
  static constexpr bool NOT_CONNECT_SERVER = false;
};

}  // namespace velku
