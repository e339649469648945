/*
 * Reads members of layout nodes, with fallbacks for absent or unusable values.
 */
#include "view/ui/UINode.h"

#include "data/vo/ValueConversion.h"
#include "platform/core/Numbers.h"

namespace velku::ui_node {

// The owner is dereferenced, so it must not be null. For an absent key the result is still a
// non-null pointer, to a null json value.
UINode member(const UINode& owner, const std::string& key) { return within(owner, vo::field(*owner, key)); }

// A key with an explicit null counts as present here, though number() treats it as absent.
bool has(const nlohmann::json& node, const std::string& key) { return node.is_object() && node.contains(key); }

double number(const nlohmann::json& node, const std::string& key, double fallback) {
  const auto& value = vo::field(node, key);
  if (value.is_null()) return fallback;
  return platform::clampCoordinate(vo::readReal(node, key), fallback);
}

std::string text(const nlohmann::json& node, const std::string& key) { return vo::readText(node, key); }

}  // namespace velku::ui_node
