#pragma once

#include "batch/BatchProcessManager.h"
#include "batch/gamedata/PendingSteps.h"

namespace velku {

// Handing the box to the friend server: with none it finishes at once and reports nothing, so no
// box goes anywhere.
class SendFriendBoxTask : public FinishAtOnceTask {};

// Handing the present to the friend server. There is none, so the present cannot go: the step
// fails with the connection error and the cash is never taken for a present nobody receives.
class SendPresentToFriendTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// {"friend"}: the day's friendship box for one friend; the box quest counts only a box that went.
class SendFriendBoxBatch : public BatchProcessManager {
 public:
  SendFriendBoxBatch();
};

// {"friend", "cost", "furniture"}: a present bought in real cash for the friend whose bakery is on
// show.
class SendPresentToFriendBatch : public BatchProcessManager {
 public:
  SendPresentToFriendBatch();
};

}  // namespace velku
