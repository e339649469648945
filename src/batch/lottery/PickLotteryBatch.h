#pragma once

#include <functional>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "data/vo/ItemVO.h"

namespace velku {

// Plays the pick animation for a prize and calls `done` once the prize popup has closed.
using PlayPickAnimation = std::function<void(const ItemPtr& prize, std::function<void()> done)>;

// The lottery's server step: there is no lottery server; it finishes at once and sets nothing.
class CallLotteryPageTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Once the pick is paid ("result" true): draws the prize of the lottery under "lottery" and puts
// it under "lottery" in the lottery's place and under "gain".
class DrawLotteryPrizeTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// A paid pick plays its animation with the prize under "lottery" and finishes when it is over.
class PickLotteryTask : public AbstractBatchTask {
 public:
  explicit PickLotteryTask(PlayPickAnimation play) : play_(std::move(play)) {}
  void execute() override;

 private:
  PlayPickAnimation play_;
};

// One pick, started with {"cost": the price of one pick, "lottery": the LotteryVO}: paid, drawn,
// granted and saved with the payment, animated; a shortage reports the missing currency.
class PickLotteryBatch : public BatchProcessManager {
 public:
  explicit PickLotteryBatch(PlayPickAnimation play);

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
