#pragma once

#include "batch/BatchProcessManager.h"

namespace platform {
class NativeStage;
}

namespace velku {

// The start-up batch: brings the game from an empty screen to play.
class EntryBatch : public BatchProcessManager {
 public:
  explicit EntryBatch(platform::NativeStage& stage);

 protected:
  // Hands over to play.
  void batchAllComplete() override;
};

}  // namespace velku
