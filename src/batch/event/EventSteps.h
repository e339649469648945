#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "batch/gamedata/TableSteps.h"

namespace velku {

// Game data: the event banners of the package's "Notice.json" ({"notice": [{img, type, target}]}).
// A "web" target that is a path ("/velkubakery/...") is a page of the community board and gets the
// board's host. Without the file there are no banners.
class LoadEventDataTask : public LoadTableTask {
 public:
  static inline const std::string TABLE = "Notice.json";
  LoadEventDataTask();
  // The table with the board's host put before each web path.
  static nlohmann::json withBoardHost(nlohmann::json table, const std::string& host);
};

// Stands for the event server's page call: finishes at once, setting nothing.
class CallEventPageTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// {"event_type"}: asks the event server for an event letter under the page-loading cover.
class SendEventLetterBatch : public BatchProcessManager {
 public:
  SendEventLetterBatch();
};

}  // namespace velku
