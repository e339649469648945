/*
 * Stores the stage's size and colour, and answers a hit test with the stage itself when no child
 * is hit.
 */
#include "platform/display/Stage.h"

namespace platform {

Stage::Stage(int width, int height, Color color)
    : width_(width), height_(height), color_(color), touchProcessor_(*this) {}

void Stage::setStageSize(int width, int height) {
  width_ = width;
  height_ = height;
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Right and bottom edges are exclusive: at width 320, x = 319.5 passes and x = 320 misses.
  if (local.x < 0 || local.y < 0 || local.x >= static_cast<float>(width_) || local.y >= static_cast<float>(height_))
    return nullptr;
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
  return this;
}

}  // namespace platform
