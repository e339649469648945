/*
 * Turns the stage's size into the values the game is laid out by. execute() picks an asset size,
 * writes it to GameConstants and enlarges the grid to match, and only then scales the root view,
 * because scaleRootToStage() divides by the asset size just written. A later resize repeats the
 * root scaling alone; the asset, screen and grid values stay as start-up set them.
 */
#include "batch/startup/InitSystemValuesTask.h"

#include <cmath>
#include <limits>
#include <utility>

#include "data/constants/GameConstants.h"
#include "platform/app/NativeStage.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/RootStageView.h"

namespace velku {

const std::vector<IntegerPair>& InitSystemValuesTask::supportedAssetSizes() {
  static const std::vector<IntegerPair> sizes{IntegerPair(1280, 720)};
  return sizes;
}

// `sizes` must hold at least one entry, since front() is undefined on an empty vector, and `h`
// must not be 0.
IntegerPair InitSystemValuesTask::chooseAssetSize(int w, int h, const std::vector<IntegerPair>& sizes) {
  const double aspect = static_cast<double>(w) / h;
  IntegerPair best = sizes.front();
  double bestScore = std::numeric_limits<double>::infinity();
  for (const IntegerPair& size : sizes) {
    const double aspectError = std::abs(static_cast<double>(size.x) / size.y - aspect);
    // The size term is folded to 1 or more, so too small and too large cost alike. For a 1920 x
    // 1080 screen and the 1280 x 720 size, the aspect error is 0 and the ratio 0.667 becomes 1.5,
    // giving a score of 1.5.
    double ratio = std::max(static_cast<double>(size.x) / w, static_cast<double>(size.y) / h);
    if (ratio < 1.0) ratio = 1.0 / ratio;
    if (aspectError + ratio < bestScore) {
      bestScore = aspectError + ratio;
      best = size;
    }
  }
  return best;
}

IntegerPair InitSystemValuesTask::landscapeSize(const platform::NativeStage& stage) {
  IntegerPair size(stage.stageWidth(), stage.stageHeight());
  if (size.x < size.y) std::swap(size.x, size.y);
  return size;
}

void InitSystemValuesTask::scaleRootToStage(const platform::NativeStage& stage) {
  const IntegerPair screen = landscapeSize(stage);
  RootStageView& root = RootStageView::getInstance();
  root.setScaleX(static_cast<float>(static_cast<double>(screen.x) / GameConstants::ASSET_WIDTH));
  root.setScaleY(static_cast<float>(static_cast<double>(screen.y) / GameConstants::ASSET_HEIGHT));
}

void InitSystemValuesTask::execute() {
  const IntegerPair screen = landscapeSize(stage_);
  const IntegerPair asset = chooseAssetSize(screen.x, screen.y, supportedAssetSizes());
  GameConstants::ASSET_WIDTH = asset.x;
  GameConstants::ASSET_HEIGHT = asset.y;
  GameConstants::SCREEN_WIDTH = GameConstants::ASSET_WIDTH;
  GameConstants::SCREEN_HEIGHT = GameConstants::ASSET_HEIGHT;
  // An asset width of 1280 gives a factor of 1.6. The grid values are multiplied in place, so
  // execute() must run only once per program run.
  const double gridFactor = GameConstants::SCREEN_WIDTH / 800.0;
  GameConstants::GRID_WIDTH *= gridFactor;
  GameConstants::GRID_HEIGHT *= gridFactor;

  // The resize listener captures the stage's address and not this task, so it does not depend on
  // the task outliving finishBatch().
  scaleRootToStage(stage_);
  // A desktop window changes size (full screen, the player resizing it): the root keeps filling it.
  stage_.addEventListener(platform::NativeStage::RESIZE,
                          [stage = &stage_](platform::Event&) { scaleRootToStage(*stage); });
  platform::logInfo(LogTag::INIT_PROCESS,
                    "Resolution = " + std::to_string(screen.x) + " x " + std::to_string(screen.y));

  // Comes after the listener is added, so that a resize caused by the switch also reaches the root
  // view.
  stage_.setDisplayState(platform::StageDisplayState::FullScreenInteractive);
  RootStageView::getInstance().readyToExit();
  stage_.focus();
  finishBatch();
}

}  // namespace velku
