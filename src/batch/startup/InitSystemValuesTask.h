#pragma once

#include <vector>

#include "batch/AbstractBatchTask.h"
#include "util/IntegerPair.h"

namespace platform {
class NativeStage;
}

namespace velku {

// Start-up: the screen values. Takes the stage's size as landscape, chooses the asset size,
// writes the screen and grid values of GameConstants, scales the root view to the stage (x and y
// apart), then switches to full screen and arms the Back key.
class InitSystemValuesTask : public AbstractBatchTask {
 public:
  explicit InitSystemValuesTask(platform::NativeStage& stage) : stage_(stage) {}
  void execute() override;

  static const std::vector<IntegerPair>& supportedAssetSizes();
  // The supported size nearest to the screen w x h in aspect and in size; the first on a tie.
  static IntegerPair chooseAssetSize(int w, int h, const std::vector<IntegerPair>& sizes);
  // The stage's width and height, truncated and swapped so that the first is the longer.
  static IntegerPair landscapeSize(const platform::NativeStage& stage);

 private:
  // Scales the root view from the asset size to the stage.
  static void scaleRootToStage(const platform::NativeStage& stage);

  platform::NativeStage& stage_;
};

}  // namespace velku
