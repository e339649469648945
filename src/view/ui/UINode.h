#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace velku {

// A node of a parsed layout tree. A child node shares the ownership of the whole tree, so a
// component can keep its node while the cached tree it came from is shared by every screen.
using UINode = std::shared_ptr<const nlohmann::json>;

namespace ui_node {

// A standalone node (tests, code-built nodes).
inline UINode make(nlohmann::json node) { return std::make_shared<const nlohmann::json>(std::move(node)); }

// `owner`'s member `key` (null json when absent) as a node sharing the tree.
UINode member(const UINode& owner, const std::string& key);
// A node reached from inside `owner`'s tree.
inline UINode within(const UINode& owner, const nlohmann::json& inner) { return UINode(owner, &inner); }

// A number, or numeric text, held inside platform::MAX_COORDINATE; `fallback` when absent,
// unreadable or not finite.
double number(const nlohmann::json& node, const std::string& key, double fallback = 0);
// The value as text; empty when absent or null.
std::string text(const nlohmann::json& node, const std::string& key);
bool has(const nlohmann::json& node, const std::string& key);

}  // namespace ui_node
}  // namespace velku
