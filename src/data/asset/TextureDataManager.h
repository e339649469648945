#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singleton.h"
#include "platform/display/Geometry.h"

namespace velku {

class TextureValueObject;

// Every texture record, found by domain and file name.
class TextureDataManager : public platform::Singleton<TextureDataManager> {
 public:
  // One record per row of "TextureData.json" ({"Data": [row, ...]}); a later row with the same
  // domain and file name takes the place of the earlier one in the lookup.
  void loadFromJson(const nlohmann::json& json);
  // With create, a missing record is made with origin (0, 0); without, the result may be null.
  std::shared_ptr<TextureValueObject> findTextureByFilename(const std::string& domain, const std::string& filename,
                                                            bool create = true);
  const std::vector<std::shared_ptr<TextureValueObject>>& textureData() const { return textureData_; }
  // Builds ahead the textures of the domains' pictures (not animations), the largest first (they
  // would cost a frame the most to unpack and upload), a few a frame, for as long as they stay
  // uploaded.
  void buildAhead(const std::vector<std::string>& domains);
  static constexpr std::size_t BUILT_AHEAD_PER_FRAME = 16;
  // The domain's library is gone: the textures its records keep without a user go.
  void libraryUnloaded(const std::string& domain);

  // Drawing origin of a character's animation sheet (texture name + "_" + animation + ".png"): its
  // own row in the "character" domain, or the character's (texture name + ".png") when that is (0, 0).
  platform::Point characterOrigin(const std::string& textureName, const std::string& animationName);

 private:
  friend class platform::Singleton<TextureDataManager>;
  TextureDataManager() = default;
  void add(std::shared_ptr<TextureValueObject> record);
  struct Picture {
    std::string domain, filename;
    int pixels;
  };
  void buildAheadFrom(std::vector<Picture> largestFirst, std::size_t next);

  std::vector<std::shared_ptr<TextureValueObject>> textureData_;
  std::unordered_map<std::string, std::shared_ptr<TextureValueObject>> byKey_;
};

}  // namespace velku
