#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Geometry.h"

namespace velku {

// One tutorial indication: the display name of the thing to tap next and where its pointer sits
// relative to that thing's centre.
struct HelpIndicatorVO {
  std::string target;
  platform::Point offset;
  // Also counts for map objects whatever the current indication names.
  bool exceptional = false;

  // An element of an "indications" list of "indication.json": {"target", "x", "y", "exceptional"}.
  static HelpIndicatorVO fromJson(const nlohmann::json& record);
};

}  // namespace velku
