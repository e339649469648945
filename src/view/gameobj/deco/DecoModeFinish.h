#pragma once

namespace velku {

// The decorate HUD's finish: leaving needs exactly one counter on the map and no purchase or fill
// running, and the held piece settled first. Without a single counter the player is handed a new
// basic counter to place.
class DecoModeFinish {
 public:
  static constexpr const char* CASHER_CODE = "QXDECO0004";
  static constexpr const char* ONE_CASHER_TEXT = "#UI_TEXT_000048";
  static constexpr const char* STILL_PLACING_TEXT = "#UI_TEXT_000049";

  static void finish();
  // A new basic counter at its first place becomes the held piece, to be placed like a moved one.
  static void pullBackCasher();
};

}  // namespace velku
