#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

class RootUI;

// Steps that refresh one part of the head-up display when the UI root holds it, and finish in
// the same call. They set no parameters.
class UpdateHudUITask : public AbstractBatchTask {
 public:
  void execute() final;

 protected:
  virtual void refresh(RootUI& root) = 0;
};

// The whole left-top bar.
class UpdateLeftTopUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

// Level and experience on the left-top bar.
class UpdateExpUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

// Material on the left-top bar.
class UpdateMaterialUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

// Hearts, gold, cash and the booster on the right-top bar.
class UpdateRightTopUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

// Whichever part holds the left-bottom corner.
class UpdateLeftBottomUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

// Whichever part holds the right-bottom corner.
class UpdateRightBottomUITask : public UpdateHudUITask {
  void refresh(RootUI& root) override;
};

}  // namespace velku
