#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

// Named regions of one texture, described by sub-texture XML:
//   <TextureAtlas imagePath="sheet.png">
//     <SubTexture name="walk_01" x="0" y="0" width="32" height="48"
//                 frameX="-2" frameY="0" frameWidth="36" frameHeight="48"/>
//   </TextureAtlas>
// The frame attributes are optional. Broken XML is logged and gives an empty atlas.
class TextureAtlas {
 public:
  TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml);

  // The named region, or null (logged) when the atlas has none of that name.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // Every region whose name starts with `prefix`, sorted by name (the frames of an animation).
  std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getNames(const std::string& prefix = "") const;

  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::map<std::string, std::shared_ptr<Texture>> regions_;
};

}  // namespace platform
