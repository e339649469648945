#pragma once

#include <functional>

#include "batch/BatchParam.h"
#include "platform/core/Singleton.h"

namespace velku {

// What a table needs of the customers: the shop-management batch that clears its empty plate.
// Until the customers install it, no plate is ever laid, so no clear tap happens.
class TableHooks : public platform::Singleton<TableHooks> {
 public:
  // Starts the clear batch with its parameters ("target", "gain", "popout", "desc",
  // "gauge_text") and the quest key of a cleared table; `afterClear` is its end action.
  std::function<void(BatchParamPtr param, const char* questKey, std::function<void()> afterClear)> startClearBatch;

 private:
  friend class platform::Singleton<TableHooks>;
  TableHooks() = default;
};

}  // namespace velku
