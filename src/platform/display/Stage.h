#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchProcessor.h"

namespace platform {

// The root of the display list: its size, the colour behind everything, and the touch input.
// It takes every touch that no object above it takes, within its size.
class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height, Color color = 0x000000);
  Stage* asStage() override { return this; }

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setStageSize(int width, int height);
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  TouchProcessor& touchProcessor() { return touchProcessor_; }

  DisplayObject* hitTest(Point local) override;

 private:
  int width_;
  int height_;
  Color color_;
  TouchProcessor touchProcessor_;
};

}  // namespace platform
