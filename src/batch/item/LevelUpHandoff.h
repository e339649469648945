#pragma once

#include <functional>

#include "platform/core/Singleton.h"

namespace velku {

// What a level change hands to the level-up feature: the notice and the level-up batch (waited
// for). Until that feature installs them, nothing is shown and the batch ends at once.
class LevelUpHandoff : public platform::Singleton<LevelUpHandoff> {
 public:
  // Queues the level-up notice for the new level.
  std::function<void(int level)> queueNotice;
  // Runs the level-up batch from the previous level; calls done when it has completed.
  std::function<void(int previousLevel, std::function<void()> done)> runLevelUpBatch;

 private:
  friend class platform::Singleton<LevelUpHandoff>;
  LevelUpHandoff() = default;
};

}  // namespace velku
