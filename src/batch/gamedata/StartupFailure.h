#pragma once

#include <string>

namespace velku {

class AbstractBatchTask;

// Start-up cannot go on without a resource it needs: the step logs why, stores result false and
// a "RES_ER_0001" error record with the reason, takes the loading screen down and never finishes,
// so start-up stays there instead of running on without the data; a dialog tells the player, whose
// answer closes the game.
class StartupFailure {
 public:
  static constexpr const char* STOPPED_TITLE = "시작할 수 없음";
  static void stop(AbstractBatchTask& step, const std::string& reason);
  // Stops on a table that is missing or not JSON; one from the unpacked package makes the next
  // start unpack the package again.
  static void stopOnTable(AbstractBatchTask& step, const std::string& path);
  // Shows the failure already stored on the step's parameter object and logs it.
  static void show(const AbstractBatchTask& step);
};

}  // namespace velku
