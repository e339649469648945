#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace platform {
class Quad;
}  // namespace platform

namespace velku {

// A bar of `thickness` units drawn from its origin towards (dx, dy): the debug outline of a map
// object's footprint.
class Line : public platform::Sprite {
 public:
  explicit Line(platform::Color color = 0);

  void lineTo(float dx, float dy);
  float thickness() const;
  void setThickness(float thickness);

 private:
  std::shared_ptr<platform::Quad> bar_;
};

}  // namespace velku
