#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

// A texture (or atlas frame) at its own size, multiplied by a colour. A null texture draws
// nothing and has no size.
class Image : public DisplayObject {
 public:
  explicit Image(std::shared_ptr<Texture> texture = nullptr) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  // Colour multiplier; 0xFFFFFF leaves the picture as it is.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  void render(Painter& painter) override;
  // The texture's region where it is drawn inside the untrimmed picture.
  Rectangle drawnBounds() const override;

 protected:
  Rectangle localBounds() const override;

 private:
  std::shared_ptr<Texture> texture_;
  Color color_ = 0xFFFFFF;
};

// A solid rectangle. A fully transparent quad still takes touches (an invisible hit area).
class Quad : public DisplayObject {
 public:
  Quad(float width, float height, Color color = 0xFFFFFF) : size_{0, 0, width, height}, color_(color) {}

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  void render(Painter& painter) override;

 protected:
  Rectangle localBounds() const override { return size_; }

 private:
  Rectangle size_;
  Color color_;
};

}  // namespace platform
