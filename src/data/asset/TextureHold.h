#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {
class Texture;
class TextureAtlas;
}  // namespace platform

namespace velku {

class TextureValueObject;

// Holds a texture record in use (beginUsing) until release() or destruction (endUsing, once).
class TextureHold {
 public:
  TextureHold(const std::string& domain, const std::string& filename);
  ~TextureHold() { release(); }
  TextureHold(const TextureHold&) = delete;
  TextureHold& operator=(const TextureHold&) = delete;

  void release();
  // Null when the picture's library is not loaded.
  std::shared_ptr<platform::Texture> texture() const;
  std::shared_ptr<platform::TextureAtlas> atlas() const;
  // The picture's anchor: (0, 0) when it has no record of its own.
  platform::Point offset() const;

 private:
  std::shared_ptr<TextureValueObject> record_;
  bool held_ = true;
};

}  // namespace velku
