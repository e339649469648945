#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/AbstractValueObject.h"
#include "platform/display/Geometry.h"

namespace platform {
class Texture;
class TextureAtlas;
}  // namespace platform

namespace velku {

// One picture of a domain: its drawing origin and atlas XML, and its GPU texture while it has
// users. The texture is built by the first beginUsing() and let go of by the endUsing() that brings
// the count back to 0 (never for a never-release record), which dispatches TextureReleaseEvent; the
// next first user takes it again while the picture's library is loaded, and it goes with the library.
class TextureValueObject : public AbstractValueObject {
 public:
  // A "TextureData.json" row: domain, filename, originX, originY (numbers or numeric texts),
  // neverRelease (1 to keep the texture). Looks for the atlas XML once, now.
  explicit TextureValueObject(nlohmann::json raw);

  void beginUsing();
  void endUsing();
  // Builds the texture before its first user when its library has the picture, so that the screen
  // that first shows it finds it uploaded ahead; kept as one let go of is. False when it did not
  // stay uploaded: the pictures let go of fill what may stay so.
  bool buildAhead();
  // Its library is gone: a texture kept without a user goes now.
  void libraryUnloaded();
  // Whether the picture's library is loaded and has it.
  bool doesAssetExist() const;

  const std::string& filename() const { return filename_; }
  const std::string& domain() const { return domain_; }
  const platform::Point& offset() const { return offset_; }
  const std::optional<std::string>& xmlFile() const { return xmlFile_; }
  const std::shared_ptr<platform::Texture>& texture() const { return texture_; }
  const std::shared_ptr<platform::TextureAtlas>& texAtlas() const { return texAtlas_; }
  int referenceCount() const { return referenceCount_; }
  bool neverRelease() const { return neverRelease_; }

  // "ui/target_arrow.png" -> "ui/target_arrow.xml".
  static std::string atlasNameOf(const std::string& filename);

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<TextureValueObject>(rawData());
  }

 private:
  void buildTexture();
  // The texture without a user, let go of, waiting for the next first user.
  void keepForNextUser();
  void log(const std::string& text) const;

  std::string filename_;
  std::string domain_;
  platform::Point offset_;
  bool neverRelease_;
  std::optional<std::string> xmlFile_;
  std::shared_ptr<platform::Texture> texture_;
  std::shared_ptr<platform::TextureAtlas> texAtlas_;
  int referenceCount_ = 0;
  std::shared_ptr<platform::Texture> lastTexture_;
  std::shared_ptr<platform::TextureAtlas> lastAtlas_;
};

}  // namespace velku
