/*
 * Draws a texture region at its offset inside the untrimmed picture, and solid rectangles. Layout
 * uses the full picture size from localBounds, while drawnBounds covers just the region that puts
 * pixels on the screen.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform {

Rectangle Image::localBounds() const {
  if (texture_ == nullptr) return {};
  return {0, 0, texture_->width(), texture_->height()};
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
  // Taken before the swap, so drawnAreaChanged is called only when the region's size or offset
  // differs.
  const Rectangle before = drawnBounds();
  texture_ = std::move(texture);
  // A clip's frames mostly share one size.
  if (drawnBounds() != before) drawnAreaChanged();
}

// Empty in the same cases in which render() draws nothing.
Rectangle Image::drawnBounds() const {
  if (texture_ == nullptr || !texture_->valid()) return {};
  const Rectangle& region = texture_->region();
  const Point offset = texture_->frameOffset();
  return {offset.x, offset.y, region.width, region.height};
}

void Image::render(Painter& painter) {
  if (texture_ == nullptr || !texture_->valid()) return;
  const Rectangle& region = texture_->region();
  const Point offset = texture_->frameOffset();
  painter.drawTexture(*texture_, region, {offset.x, offset.y, region.width, region.height}, color_);
}

void Quad::render(Painter& painter) { painter.fillRect(size_, color_); }

}  // namespace platform
