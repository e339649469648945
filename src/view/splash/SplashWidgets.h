#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"

namespace velku::splash {

// A named label in the game's font, placed in its parent's coordinates.
std::shared_ptr<platform::TextField> label(const std::string& name, platform::Rectangle box, int fontSize,
                                           platform::Color color, std::string text = "");

}  // namespace velku::splash
