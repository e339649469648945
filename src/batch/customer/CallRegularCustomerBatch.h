#pragma once

#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "data/character/RegularCustomerVO.h"

namespace velku {

// Calls a regular customer: pays "cost", adds a favour point (a notice on a new level), starts the
// cooldown, brings the figure, counts the recall quests and saves every regular's favour and
// cooldown. A call that could not bring the figure takes nothing and tells of the cooldown.
// The caller gives the record's current price under "cost"; the end hook does nothing.
class CallRegularCustomerBatch : public BatchProcessManager {
 public:
  explicit CallRegularCustomerBatch(const RegularCustomerPtr& regular);

 protected:
  void batchAllComplete() override {}
};

// Fails the call before anything is paid when the regular's figure could not come.
class CheckRegularCustomerArrivalTask : public AbstractBatchTask {
 public:
  static inline const std::string NOT_NOW_TEXT = "#UI_TEXT_000007";

  explicit CheckRegularCustomerArrivalTask(RegularCustomerPtr regular) : regular_(std::move(regular)) {}
  void execute() override;

 private:
  RegularCustomerPtr regular_;
};

// After a successful payment: one favour point more, and the level-up notice on a new level.
class UpdateRegularCustomerCooltimeTask : public AbstractBatchTask {
 public:
  explicit UpdateRegularCustomerCooltimeTask(RegularCustomerPtr regular) : regular_(std::move(regular)) {}
  void execute() override;

 private:
  RegularCustomerPtr regular_;
};

// After a successful payment: the full cooldown, and the spawner brings the figure.
class SpawnRegularCustomerTask : public AbstractBatchTask {
 public:
  explicit SpawnRegularCustomerTask(RegularCustomerPtr regular) : regular_(std::move(regular)) {}
  void execute() override;

 private:
  RegularCustomerPtr regular_;
};

// After a successful call: every regular's entry under "regular_customer".
class SaveRegularCustomerDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Reads "regular_customer" back into the records, each time the character room opens; a missing
// slot leaves them as they are.
class LoadUserRegularCustomerDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
