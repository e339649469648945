#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

// The action steps around a player's action on a map object under "target" (shared_ptr<GameObject>).
// Without a target each only finishes. They read the parameters and never write one.

// Starts the 1-s gauge with "gauge_text", or the default caption when that is missing or empty.
class StartGaugeTask : public AbstractBatchTask {
 public:
  static inline const std::string DEFAULT_CAPTION = "#GAUGE_MSG_000001";
  void execute() override;
};

// Waits until the target's gauge is full, then removes it.
class StopGaugeTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Unless "result" is false: the icons of "popout" hop out of the target, in list order.
class PopOutItemTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Unless "result" is false: one rising label after another over the target: the cost, the
// decoration points of a piece placed in decorate mode, then the currency gains, last first.
class DrawFadeEffectTask : public AbstractBatchTask {
 public:
  static inline const std::string FEVER_STICKER = "IT00003";
  static constexpr int MAX_FEVER_STICKER = 30;
  void execute() override;
};

}  // namespace velku
