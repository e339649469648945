#pragma once

namespace velku {

// What the player is told about the save file, in a dialog with the game's error texts.
class SaveFileNotices {
 public:
  // Part or all of the save did not read and was moved aside; `startsOver`: nothing of it was
  // usable, so the game starts as a new player's.
  static void setAside(bool startsOver);
  // A save could not be written; the game tries again at the next save.
  static void saveFailed();

  static constexpr const char* SET_ASIDE_TITLE = "저장된 게임";
  static constexpr const char* SAVE_FAILED_TITLE = "저장 실패";
};

}  // namespace velku
