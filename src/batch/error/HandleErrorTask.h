#pragma once

#include <functional>
#include <string>
#include <vector>

#include "batch/AbstractBatchTask.h"

namespace velku {

class GameErrorVO;

// Turns the failure of its batch ("result" false, "error" set) into a message for the player: a
// toast, or a dialog for missing cash or hearts that runs in a small batch of its own. Shows at
// most one message, changes nothing in the parameters and always finishes at once.
class HandleErrorTask : public AbstractBatchTask {
 public:
  static inline const std::string NOT_AN_ERROR_RECORD = "#ERR_MSG_000015";

  void execute() override;

  // How a yes in the not-enough-cash dialog opens the shop on its charge screen.
  static void setCashShopOpener(std::function<void()> opener);

  // The steps of the batch that the dialog for a missing item runs in, none when a toast tells of
  // it: the dialog, shown until it is closed, then the package-offer step of its kind.
  static std::vector<BatchTaskPtr> dialogStepsFor(const std::string& itemCode);

 private:
  static void report(const GameErrorVO& error);
  static void reportNotEnough(const std::string& itemCode);
};

}  // namespace velku
