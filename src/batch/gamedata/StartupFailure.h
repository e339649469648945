#pragma once

#include <string>

namespace velku {

class AbstractBatchTask;

// Start-up cannot go on without a resource it needs: the step logs why, stores result false and
// a "RES_ER_0001" error record with the reason, shows the failure in place of the loading screen
// and never finishes, so start-up stays there instead of running on without the data.
class StartupFailure {
 public:
  static void stop(AbstractBatchTask& step, const std::string& reason);
  // Shows the failure already stored on the step's parameter object and logs it.
  static void show(const AbstractBatchTask& step);
};

}  // namespace velku
