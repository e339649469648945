#pragma once

#include <functional>
#include <memory>

#include "platform/display/Stage.h"

namespace platform {

class NativeWindow;

// The GPU display list hosted by the native stage: its stage, the root object made from the
// game's root class, and whether it draws.
class DisplayList {
 public:
  using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

  DisplayList(NativeWindow& window, int width, int height, RootFactory makeRoot);

  // The first start makes the root and adds it to the stage (it hears addedToStage then). Every
  // start draws one frame at once; from then on the frame loop draws every frame.
  void start();
  bool isStarted() const { return started_; }

  Stage& stage() { return *stage_; }
  const std::shared_ptr<DisplayObject>& root() const { return root_; }

 private:
  NativeWindow& window_;
  std::shared_ptr<Stage> stage_;
  RootFactory makeRoot_;
  std::shared_ptr<DisplayObject> root_;
  bool started_ = false;
};

}  // namespace platform
