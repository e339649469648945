#pragma once

#include <string>
#include <vector>

namespace velku {

// The action words that name a screen; an action is a word and an optional parameter (a tab).
struct PopupActionConstants {
  static constexpr const char* MATERIAL = "material";
  static constexpr const char* BAKE = "bake";
  static constexpr const char* INTERIOR = "interior";
  static constexpr const char* COOKER = "cooker";
  static constexpr const char* EXTENSION = "extension";
  static constexpr const char* CASHSHOP = "cashshop";
  static constexpr const char* CHARSHOP = "charshop";
  static constexpr const char* INVITE_EVENT = "invite_event";
  static constexpr const char* PACKAGE_EVENT = "package_event";
  static constexpr const char* IGWORKS = "igworks";
};

// Opens the screen an action names, for event banners and quest quick links. An empty action or an
// unknown word opens nothing.
class PopupActionHandler {
 public:
  static void handleStringToPopupAction(const std::vector<std::string>& action);
  // A dotted link: "cashshop.tab1" is the word "cashshop" with the parameter "tab1".
  static void handleLink(const std::string& dotted);
};

}  // namespace velku
