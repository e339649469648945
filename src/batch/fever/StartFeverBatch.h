#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// The steps of a fever start that run their work only while the start has not failed.

// Brings in a new leader and finishes once it stands on the map. When none can be made the start
// fails and the stickers it took are given back.
class SpawnFeverCustomerTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The splash: the spawner pauses, the HUD hides, and when the splash is gone the fever is on with
// its combo at 0 and the spawner runs again at its fever pace.
class ShowFeverSplashTask : public AbstractBatchTask {
 public:
  static inline const std::string SOUND = "effect_sound_82.mp3";

  void execute() override;

 private:
  void onSplashGone();
};

// The camera is given back whatever happened; on success the parade starts and the machines hear
// that fever is on.
class StartFeverPostActionTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Paying 15 stickers for a fever: the leader comes, the camera shows the shop, the splash plays
// and the parade begins; a failure shows its error. Input is blocked throughout.
class StartFeverBatch : public BatchProcessManager {
 public:
  // Parameters: "target" (the floor object the camera moves to), "cost" (the stickers), "desc".
  StartFeverBatch();
};

}  // namespace velku
