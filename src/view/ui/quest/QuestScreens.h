#pragma once

namespace velku {

// Puts the quest icons into the HUD's quest column.
struct QuestScreens {
  static void install();
};

}  // namespace velku
