#pragma once

namespace velku {

// Serves HudHooks::startBatch("ShowCharPopupBatch"): the dock's character-room button, whose
// completion callback hears the room close.
struct CharRoomScreens {
  static void install();
};

}  // namespace velku
