#pragma once

#include <functional>

#include "platform/core/Singleton.h"

namespace velku {

// What a level change hands to the level-up feature: the notice, the level-up batch (waited for)
// and the level's achievement. Until that feature installs them, the batch ends at once and
// nothing is shown or unlocked.
class LevelUpHandoff : public platform::Singleton<LevelUpHandoff> {
 public:
  // Queues the level-up notice for the new level.
  std::function<void(int level)> queueNotice;
  // Runs the level-up batch from the previous level; calls done when it has completed.
  std::function<void(int previousLevel, std::function<void()> done)> runLevelUpBatch;
  // Unlocks the game-services achievement of the level, when it has one.
  std::function<void(int level)> unlockAchievement;

 private:
  friend class platform::Singleton<LevelUpHandoff>;
  LevelUpHandoff() = default;
};

}  // namespace velku
