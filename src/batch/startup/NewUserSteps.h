#pragma once

#include <string>
#include <utility>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Game data: a start is a new player's when the save file was missing, empty or not JSON when it
// was opened. Sets GameConstants::NEW_USER; finishes at once.
class LoadUserIDTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: there is no account server to ask; finishes at once.
class CheckUserOpenTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Names the bakery after "shopname", saves the name under "nick" and sets "result" true.
class OpenUserTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Hands out the starting stock as inventory gains, in order.
class LoadUserInitDataTask : public AbstractBatchTask {
 public:
  // Gains of 0 only record the item with its count in the inventory's save data.
  static const std::vector<std::pair<std::string, int>>& startingStock();
  void execute() override;
};

// Opens a new bakery under the page-loading overlay: started with the entered name under
// "shopname"; every step finishes at once and "result" comes back true.
class OpenNewUserBatch : public BatchProcessManager {
 public:
  OpenNewUserBatch();
};

}  // namespace velku
