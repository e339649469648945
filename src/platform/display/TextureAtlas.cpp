/*
 * Parses the XML once, in the constructor, into a name-sorted map of regions cut from one texture;
 * lookups by exact name or by prefix then only read that map. An unreadable document is logged and
 * leaves the map empty, while a bad entry costs only itself. The regions share the pixels of the
 * texture they are cut from, so no pixels are copied.
 */
#include "platform/display/TextureAtlas.h"

#include <cmath>
#include <optional>

#include <pugixml.hpp>

#include "platform/core/Logger.h"
#include "platform/core/Numbers.h"

namespace platform {

namespace {
constexpr const char* kTag = "atlas";

// The rectangle of four attributes; nullopt when one is not a finite number inside MAX_COORDINATE.
std::optional<Rectangle> readRect(const pugi::xml_node& node, const char* x, const char* y, const char* w,
                                  const char* h) {
  float values[4];
  const char* names[4] = {x, y, w, h};
  for (int i = 0; i < 4; ++i) {
    // A missing or non-numeric attribute reads as 0 here, so it passes the check below.
    const double value = node.attribute(names[i]).as_double();
    // NaN compares false with everything, so the magnitude test alone would let it through.
    if (!std::isfinite(value) || std::fabs(value) > MAX_COORDINATE) return std::nullopt;
    values[i] = static_cast<float>(value);
  }
  return Rectangle{values[0], values[1], values[2], values[3]};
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
    const std::optional<Rectangle> region = readRect(sub, "x", "y", "width", "height");
    std::optional<Rectangle> frame;
    // Both sizes are needed for a frame; with just one the region counts as untrimmed. An absent
    // frameX or frameY is 0.
    const bool framed = sub.attribute("frameWidth") && sub.attribute("frameHeight");
    if (framed) frame = readRect(sub, "frameX", "frameY", "frameWidth", "frameHeight");
    if (!region || (framed && !frame)) {
      logWarning(kTag, "skipping the sub-texture \"" + name + "\": a position or size is not a usable number");
      continue;
    }
    // A repeated name replaces the earlier region.
    regions_[name] = Texture::fromTexture(texture_, *region, frame);
  }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = regions_.find(name);
  if (it != regions_.end()) return it->second;
  logWarning(kTag, "no frame named " + name);
  // Null, unlike the Texture loaders' empty texture, so callers must check.
  return nullptr;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<std::shared_ptr<Texture>> result;
  // Names sharing a prefix are adjacent in the sorted map. The order is by character: "run1",
  // "run10", "run2", so frame numbers need zero padding to play in sequence.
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
