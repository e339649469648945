/*
 * Finds the object that a script's tap by name should reach, and the stage point to tap. One walk
 * goes down from the stage's children and gathers the matches in drawing order; a second goes up
 * from a match to the stage and checks that its centre can be touched.
 */
#include "platform/app/ScriptTargets.h"

#include <vector>

#include "platform/display/Stage.h"

namespace platform {
namespace {

bool isDrawnAndTouchable(const DisplayObject& object) {
  return object.visible() && object.touchable() && object.alpha() > 0 && object.scaleX() != 0 && object.scaleY() != 0;
}

// In drawing order, leaving out what is not drawn or takes no touches.
void collectNamed(DisplayObject& object, std::string_view name, std::vector<std::shared_ptr<DisplayObject>>& found) {
  // Returning here drops the whole subtree, so a visible child of a hidden container is not
  // collected.
  if (!isDrawnAndTouchable(object)) return;
  if (object.name() == name) found.push_back(object.sharedFromThis());
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
    for (int i = 0; i < container->numChildren(); ++i) collectNamed(*container->getChildAt(i), name, found);
  }
}

}  // namespace

std::optional<Point> tapPointOf(const DisplayObject& object, const Stage& stage) {
  const Rectangle bounds = object.getBounds(&stage);
  const Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  const DisplayObject* at = &object;
  for (; at != &stage; at = at->parent()) {
    // A null parent before the stage is reached means that the object is not on this stage.
    if (at == nullptr || !isDrawnAndTouchable(*at)) return std::nullopt;
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(at);
    // The clip is in the container's own coordinates, so the centre is converted first.
    if (container && container->clipRect() && !container->clipRect()->contains(container->globalToLocal(centre))) {
      return std::nullopt;
    }
  }
  return centre;
}

std::shared_ptr<DisplayObject> topmostTappableNamed(Stage& stage, std::string_view name) {
  std::vector<std::shared_ptr<DisplayObject>> named;
  for (int i = 0; i < stage.numChildren(); ++i) collectNamed(*stage.getChildAt(i), name, named);
  // Backwards, so the object drawn last is tried first, and a child before its container.
  for (auto it = named.rbegin(); it != named.rend(); ++it) {
    if (tapPointOf(**it, stage)) return *it;
  }
  return nullptr;
}

}  // namespace platform
