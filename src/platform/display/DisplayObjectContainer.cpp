/*
 * Keeps the ordered child list and the parent links in step while listeners may change the tree in
 * the middle of an operation. Removal tells the child first, then checks that it still belongs
 * here before unlinking it; insertion links first and tells afterwards. Bounds, hit tests and
 * drawing all walk the same list, hit tests from the top down and drawing from the bottom up.
 * Changes to what is drawn drop the kept bounds here and above, and drawnBounds() rebuilds them
 * when next asked.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Painter.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child may outlive the container through another shared pointer, and its plain parent link
  // would then dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (child == nullptr) return;
  // Such a link would close a loop, and every walk up the parents, root() included, would never
  // end.
  if (child->isAncestorOf(this)) {
    logError("display", "cannot add an object to itself or to one of its descendants");
    return;
  }
  // A child already here is only reordered; no added or removed events are sent.
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return;
  }
  child->removeFromParent();
  insertAt(child, index);
  // A handler of ADDED may have moved the child on, so the stage event goes out only if it is
  // still here.
  if (child->parent_ == this && stage() != nullptr) child->broadcastEventWith(DisplayEvent::ADDED_TO_STAGE);
}

void DisplayObjectContainer::adoptChildAt(std::shared_ptr<DisplayObject> child, int index) {
  DisplayObjectContainer* from = child != nullptr ? child->parent_ : nullptr;
  // Within one tree the child neither leaves nor joins a stage.
  if (from == nullptr || from == this || child->isAncestorOf(this) || from->root() != root())
    return addChildAt(std::move(child), index);
  child->dispatchEventWith(DisplayEvent::REMOVED, true);
  // The handlers may have moved the child already.
  if (child->parent_ != from) return;
  // The parent link needs no clearing, since insertAt() overwrites it at once.
  from->children_.erase(std::find(from->children_.begin(), from->children_.end(), child));
  from->forgetDrawnBounds();
  insertAt(child, index);
}

void DisplayObjectContainer::insertAt(const std::shared_ptr<DisplayObject>& child, int index) {
  // Clamped here and not by the callers, because handlers run before this may have changed the
  // number of children: index 9 among 3 children becomes 3.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  forgetDrawnBounds();
  // Sent last, so that handlers find the child linked and in its place.
  child->dispatchEventWith(DisplayEvent::ADDED, true);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
  const int index = getChildIndex(child);
  if (index >= 0) removeChildAt(index, dispose);
}

void DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return;
  // A copy of the pointer, not a reference into the list: it keeps the child alive after the
  // erase, for dispose() below.
  const std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
  if (detach(*child)) {
    // The handlers may have moved other children.
    if (auto it = std::find(children_.begin(), children_.end(), child); it != children_.end()) children_.erase(it);
  }
  if (dispose) child->dispose();
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
  // With 5 children, -1 becomes 4. With none it stays -1, which the test below turns into a
  // return.
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  begin = std::max(begin, 0);
  if (begin > end) return;
  const std::vector<std::shared_ptr<DisplayObject>> leaving(children_.begin() + begin, children_.begin() + end + 1);
  // All are told first and taken out in one pass, so that many children leave in linear time.
  std::unordered_set<const DisplayObject*> detached;
  // The parent check skips a child that an earlier child's handler has already taken away.
  for (const auto& child : leaving)
    if (child->parent_ == this && detach(*child)) detached.insert(child.get());
  std::unordered_set<const DisplayObject*> kept;
  // Walks from the back so that the later place of a child is met first. If A was detached and
  // added again, [A, B, A] keeps the last A and clears the first.
  for (auto it = children_.end(); it != children_.begin();) {
    --it;
    const DisplayObject* child = it->get();
    // A handler may have added a detached child again; it keeps one place, the later one.
    const bool stays = child->parent_ == this && (!detached.contains(child) || kept.insert(child).second);
    if (!stays) *it = nullptr;
  }
  std::erase(children_, nullptr);
  if (dispose)
    for (const auto& child : leaving) child->dispose();
}

bool DisplayObjectContainer::detach(DisplayObject& child) {
  // Both events go out while the parent link still stands, so REMOVED bubbles up through this
  // container and its ancestors.
  child.dispatchEventWith(DisplayEvent::REMOVED, true);
  if (stage() != nullptr) child.broadcastEventWith(DisplayEvent::REMOVED_FROM_STAGE);
  // The handlers may have moved the child already.
  if (child.parent_ != this) return false;
  child.parent_ = nullptr;
  forgetDrawnBounds();
  return true;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c->name() == name; });
  return it != children_.end() ? *it : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  return it != children_.end() ? static_cast<int>(it - children_.begin()) : -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  auto moved = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // The index counts places after the child is taken out: moving A to 2 in [A, B, C, D] gives [B,
  // C, A, D]. The drawn bounds stay valid, as order does not affect their union.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(moved));
}

void DisplayObjectContainer::sortChildren(const Comparator& less) {
  std::stable_sort(children_.begin(), children_.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
}

// Invisible children count here, unlike in drawnBounds(). Without children the result is a
// rectangle of no size at the container's origin.
Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
  const Matrix toTarget = getTransformationMatrix(targetSpace);
  std::optional<Rectangle> bounds;
  for (const auto& child : children_) {
    const Rectangle b = child->getBounds(targetSpace);
    bounds = bounds ? bounds->united(b) : b;
  }
  if (!bounds) {
    const Point origin = toTarget.transform({0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  if (clipRect_) return bounds->intersection(toTarget.transformBounds(*clipRect_));
  return *bounds;
}

Rectangle DisplayObjectContainer::drawnBounds() const {
  if (drawnBounds_) return *drawnBounds_;
  std::optional<Rectangle> bounds;
  for (const auto& child : children_) {
    if (!child->visible()) continue;
    const Rectangle b = child->transformationMatrix().transformBounds(child->drawnBounds());
    // Empty bounds are left out, or a child that draws nothing would stretch the union to its own
    // position.
    if (!b.isEmpty()) bounds = bounds ? bounds->united(b) : b;
  }
  Rectangle drawn = bounds.value_or(Rectangle{});
  if (clipRect_) drawn = drawn.intersection(*clipRect_);
  drawnBounds_ = drawn;
  return drawn;
}

void DisplayObjectContainer::forgetDrawnBounds() {
  // Stopping early relies on drawnBounds() having filled the visible children's bounds before the
  // parent's. An invisible child may lack bounds under a parent that has them, but it adds nothing
  // to the parent's until setVisible() drops those.
  for (DisplayObjectContainer* c = this; c != nullptr && c->drawnBounds_; c = c->parent_) c->drawnBounds_.reset();
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (clipRect_ && !clipRect_->contains(local)) return nullptr;
  // The last child is drawn on top, so it is asked first. The container never returns itself: a
  // point that misses every child passes through to what lies below.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& child = **it;
    if (child.scaleX() == 0 || child.scaleY() == 0) continue;  // no area to touch
    // A zero scale was skipped above because its matrix has no inverse.
    if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().transform(local))) return hit;
  }
  return nullptr;
}

void DisplayObjectContainer::dispose() {
  // Disposing a child may change the list, so a copy is walked. Children are disposed but not
  // removed.
  const auto snapshot = children_;
  for (const auto& child : snapshot) child->dispose();
  DisplayObject::dispose();
}

// Turning it on again keeps the existing picture; turning it off lets go of it.
void DisplayObjectContainer::setOpacitySteady(bool value) {
  if (!value)
    steadyPicture_.reset();
  else if (steadyPicture_ == nullptr)
    steadyPicture_ = std::make_shared<DrawingCache>();
}

void DisplayObjectContainer::render(Painter& painter) {
  if (clipRect_ && !painter.clipTo(*clipRect_)) return;
  if (steadyPicture_ != nullptr)
    painter.drawFaded(*steadyPicture_, [this, &painter] { renderChildren(painter); });
  else
    renderChildren(painter);
}

void DisplayObjectContainer::renderChildren(Painter& painter) {
  for (const auto& child : children_) {
    if (!child->visible() || child->alpha() <= 0 || child->scaleX() == 0 || child->scaleY() == 0) continue;
    painter.pushState(*child);
    // The test comes after pushState(), so that the painter already holds the child's transform
    // for its local bounds. popState() runs whether or not the child was drawn.
    if (!painter.outOfSight(child->drawnBounds())) child->render(painter);
    painter.popState();
  }
}

}  // namespace platform
