#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// The messenger feed post of the heart box. There is no messenger service: the step finishes at
// once and leaves "result" unset.
class SNSFeedTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// After a posted feed ("result" true): 100 hearts under "gain" and a toast saying so.
class SetInviteRewardTask : public AbstractBatchTask {
 public:
  static constexpr int HEARTS = 100;
  static constexpr const char* REWARD_TEXT = "#UI_TEXT_000132";
  void execute() override;
};

// The heart box, started with {"feedData": the feed's texts}: the feed post, the reward, the
// inventory gain with its save and the currency counters.
class InviteFriendFeedBatch : public BatchProcessManager {
 public:
  InviteFriendFeedBatch();
};

}  // namespace velku
