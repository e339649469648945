#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"

namespace platform {
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace velku {

class ItemVO;

// The picture of what a machine makes, centred on its own middle and untouchable. A recipe shows
// the first frame named after its code + ".png" in the sheet "<type>_sheet.png" of the "bread_dp"
// pictures; a material order its own "<code>.png" of the "material_dp" pictures. The texture is
// held until release() or destruction.
class ProductPicture {
 public:
  ProductPicture() = default;
  ProductPicture(const ProductPicture&) = delete;
  ProductPicture& operator=(const ProductPicture&) = delete;
  ~ProductPicture() { release(); }

  // Replaces the picture; false (logged, nothing shown) when it is missing.
  bool show(platform::DisplayObjectContainer& holder, const ItemVO& product, int index = -1);
  void release();
  const std::shared_ptr<platform::Image>& image() const { return image_; }

 private:
  std::shared_ptr<platform::Texture> find(const ItemVO& product);

  std::optional<TextureHold> hold_;
  std::shared_ptr<platform::Image> image_;
};

}  // namespace velku
