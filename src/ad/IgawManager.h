#pragma once

namespace velku {

// The analytics facade: sessions start and end with the application's foreground time.
class IgawManager {
 public:
  static void startSession() {}
  static void endSession() {}
};

}  // namespace velku
