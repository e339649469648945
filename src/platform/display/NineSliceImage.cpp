/*
 * Draws one texture region as a 3 by 3 grid of pieces. For each axis split() gives four cut
 * positions in the texture and four in the destination, and render() pairs neighbouring cuts into
 * source and destination rectangles.
 */
#include "platform/display/NineSliceImage.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform {

namespace {
// Three spans along one axis: fixed start, stretched centre, fixed end. The fixed parts shrink
// together when the size is smaller than both of them.
struct Spans {
  float source[4];
  float dest[4];
};

Spans split(float sourceStart, float sourceSize, float gridStart, float gridSize, float destSize) {
  // A source of 30 with a grid from 10 of size 12 has ends of 10 and 8. At a destination size of
  // 100 the cuts are 0, 10, 92 and 100.
  float first = gridStart, last = sourceSize - gridStart - gridSize;
  const float fixed = first + last;
  // With the same ends and a destination size of 9, both are halved to 5 and 4, the cuts become 0,
  // 5, 5 and 9, and the centre vanishes.
  if (fixed > destSize && fixed > 0) {
    first *= destSize / fixed;
    last *= destSize / fixed;
  }
  // The grid is relative to the region, so the region's start in the picture is added to the
  // source cuts only.
  return {{sourceStart, sourceStart + gridStart, sourceStart + gridStart + gridSize, sourceStart + sourceSize},
          {0, first, destSize - last, destSize}};
}
}  // namespace

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, Rectangle grid)
    : Image(std::move(texture)), grid_(grid) {
  // The parameter has been moved from and hides the accessor, hence this->texture().
  if (this->texture() != nullptr) {
    width_ = this->texture()->region().width;
    height_ = this->texture()->region().height;
  }
}

void NineSliceImage::setSize(float width, float height) {
  width_ = std::max(width, 0.0f);
  height_ = std::max(height, 0.0f);
  drawnAreaChanged();
}

// The value includes the object's scale, so it is divided out: 200 at a scale of -2 stores 100. A
// scale of 0 counts as 1 to avoid dividing by zero.
void NineSliceImage::setWidth(float value) { setSize(value / std::abs(scaleX() == 0 ? 1 : scaleX()), height_); }
void NineSliceImage::setHeight(float value) { setSize(width_, value / std::abs(scaleY() == 0 ? 1 : scaleY())); }

void NineSliceImage::render(Painter& painter) {
  const auto& tex = texture();
  if (tex == nullptr || !tex->valid()) return;
  const Rectangle& region = tex->region();
  const Spans cols = split(region.x, region.width, grid_.x, grid_.width, width_);
  const Spans rows = split(region.y, region.height, grid_.y, grid_.height, height_);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const Rectangle source{cols.source[c], rows.source[r], cols.source[c + 1] - cols.source[c],
                             rows.source[r + 1] - rows.source[r]};
      const Rectangle dest{cols.dest[c], rows.dest[r], cols.dest[c + 1] - cols.dest[c],
                           rows.dest[r + 1] - rows.dest[r]};
      // Pieces squeezed to nothing, such as the centre of a small image, are skipped.
      if (!dest.isEmpty()) painter.drawTexture(*tex, source, dest, color());
    }
}

}  // namespace platform
