#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// The root of the display list. Bottom to top it holds the world map, the UI root and what
// start-up and batches put over everything. It records the time of the last touch and owns the
// Back-key handler.
class RootStageView : public platform::Sprite {
 public:
  // The first root made becomes the instance.
  RootStageView();
  ~RootStageView() override;

  // The instance; made here when the display list has not made one yet.
  static RootStageView& getInstance();
  // Called when the root view is added to the stage.
  static void setReadyCallback(std::function<void()> callback);

  // Wall-clock milliseconds of the last touch on the root view (its creation time before one).
  std::int64_t lastInput() const { return lastInput_; }

  // Arms the Back key and the touch recorder; arming again changes nothing.
  void readyToExit();
  void notReadyToExit();

 private:
  void onAddedToStage();
  void onKeyDown(platform::Event& event);

  std::int64_t lastInput_;
  platform::ListenerId keyListener_ = 0;
  platform::ListenerId touchListener_ = 0;
};

}  // namespace velku
