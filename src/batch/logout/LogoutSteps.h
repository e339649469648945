#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Where the messenger and game-server sign-outs would happen; there are no such services.
class KakaoLogoutTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

class UserLogoutTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// Log-out: the player's save on this device is wiped, then "result" is true.
class KakaoLogoutBatch : public BatchProcessManager {
 public:
  KakaoLogoutBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
