#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include "platform/core/Logger.h"

namespace platform {

namespace {
constexpr const char* kTag = "atlas";

Rectangle readRect(const pugi::xml_node& node, const char* x, const char* y, const char* w, const char* h) {
  return {node.attribute(x).as_float(), node.attribute(y).as_float(), node.attribute(w).as_float(),
          node.attribute(h).as_float()};
}
}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml) : texture_(std::move(texture)) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    logError(kTag, std::string("cannot read atlas XML: ") + parsed.description());
    return;
  }
  const pugi::xml_node root = doc.child("TextureAtlas");
  if (!root) {
    logError(kTag, "atlas XML has no TextureAtlas element");
    return;
  }
  for (const pugi::xml_node& sub : root.children("SubTexture")) {
    const std::string name = sub.attribute("name").as_string();
    if (name.empty()) {
      logWarning(kTag, "skipping a sub-texture without a name");
      continue;
    }
    std::optional<Rectangle> frame;
    if (sub.attribute("frameWidth") && sub.attribute("frameHeight"))
      frame = readRect(sub, "frameX", "frameY", "frameWidth", "frameHeight");
    regions_[name] = Texture::fromTexture(texture_, readRect(sub, "x", "y", "width", "height"), frame);
  }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = regions_.find(name);
  if (it != regions_.end()) return it->second;
  logWarning(kTag, "no frame named " + name);
  return nullptr;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<std::shared_ptr<Texture>> result;
  for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
    result.push_back(it->second);
  return result;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> result;
  for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
    result.push_back(it->first);
  return result;
}

}  // namespace platform
