#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// The reward of an advertisement or offer wall: the name the congratulation shows, its
// AdRewardType and the amount.
struct AdReward {
  std::string name;
  int type = 0;
  int amounts = 0;
};

// Parameters: "code" (where the reward comes from), "type" (an AdRewardType; above ALL the
// free-charge reminder is scheduled) and "randomVO" (the AdReward).
class ShowCashRewardMacro : public BatchProcessManager {
 public:
  static inline const std::string CODE = "code";
  static inline const std::string TYPE = "type";
  static inline const std::string REWARD = "randomVO";

  ShowCashRewardMacro();
};

// Adds the reward's gold or cash in memory; other kinds add nothing.
class SaveVideoAdProcess : public AbstractBatchTask {
 public:
  void execute() override;
};

// The congratulation toast and, for a paying type, the free-charge reminder; does not wait.
class CompletePlayVideoAdProcess : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
