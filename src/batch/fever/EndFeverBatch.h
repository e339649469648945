#pragma once

#include <string>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "batch/fever/FeverReward.h"
#include "data/vo/ItemVO.h"

namespace velku {

// Fever goes off: the flag falls and the machines hear of it.
class FeverPostTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// After a paid reward, the reward notice with the gains above 0; finishes when it hides.
class ShowFeverRewardPopupTask : public AbstractBatchTask {
 public:
  void execute() override;
  // The gains worth showing, in their order.
  static std::vector<ItemPtr> shownRewards(const BatchParam& param);
};

// The end of a fever: pays the reward (saved), ends the fever, refreshes the top bars and shows
// what was won.
class EndFeverBatch : public BatchProcessManager {
 public:
  static inline const std::string DESC = "FEVER_REWARD";

  EndFeverBatch();
  // "gain": gold then hearts, either possibly 0.
  static BatchParamPtr params(const FeverReward& reward);
};

}  // namespace velku
