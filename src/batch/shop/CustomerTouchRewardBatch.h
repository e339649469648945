#pragma once

#include "batch/BatchProcessManager.h"

namespace velku {

// The prize of a tap on a regular customer: "gain" into the stock, the top bars, the prize
// popping out of the customer under "target" with its rising count. No gauge.
class CustomerTouchRewardBatch : public BatchProcessManager {
 public:
  CustomerTouchRewardBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
