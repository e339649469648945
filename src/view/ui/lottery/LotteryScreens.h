#pragma once

namespace velku {

// Registers the lottery screen by name ("LotteryPopup"): nothing in the game opens it yet.
struct LotteryScreens {
  static void install();
};

}  // namespace velku
