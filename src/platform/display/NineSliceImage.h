#pragma once

#include "platform/display/Image.h"

namespace platform {

// A texture stretched to a size with its borders kept: `grid` is the stretchable centre, in the
// texture's coordinates; the corners keep their size, the edges stretch along one axis.
// Setting width or height changes the size, not the scale.
class NineSliceImage : public Image {
 public:
  NineSliceImage(std::shared_ptr<Texture> texture, Rectangle grid);

  void setSize(float width, float height);
  void setWidth(float value) override;
  void setHeight(float value) override;

  void render(Painter& painter) override;
  Rectangle drawnBounds() const override { return localBounds(); }

 protected:
  Rectangle localBounds() const override { return {0, 0, width_, height_}; }

 private:
  Rectangle grid_;
  float width_ = 0;
  float height_ = 0;
};

}  // namespace platform
