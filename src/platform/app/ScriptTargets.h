#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;

// Where a script taps an object: the centre of its bounds, in stage pixels. Nothing unless the
// object is on the stage, drawn (visible, not transparent, not scaled to nothing) and takes
// touches, it and every container around it, with the centre inside their clips.
std::optional<Point> tapPointOf(const DisplayObject& object, const Stage& stage);

// The tappable object of that name drawn last, so lying over the others; null when there is none.
std::shared_ptr<DisplayObject> topmostTappableNamed(Stage& stage, std::string_view name);

}  // namespace platform
