#pragma once

namespace velku {

// Gives the action queue's "play_novel" its player and text-window layout.
struct StoryScenes {
  static void install();
};

}  // namespace velku
