#pragma once

namespace velku {

// Gives the friend bar and the gift shop the friend screens and batches by name: the friend
// management screen, the friendship-box screen, and the help, box, removal and present batches.
struct FriendScreens {
  static void install();
};

}  // namespace velku
