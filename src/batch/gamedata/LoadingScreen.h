#pragma once

#include <memory>

namespace velku {

class LoadingSplash;

// The loading screen as the game-data steps see it: the root view's child "loading", looked up
// anew each time; while it is not shown, setting its values does nothing.
class LoadingScreen {
 public:
  static std::shared_ptr<LoadingSplash> find();
  static void setGaugeRatio(double ratio);
};

}  // namespace velku
