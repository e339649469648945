/*
 * Places an object in the tree and answers questions of geometry, hits and events about it.
 * Coordinates are worked out on demand by walking the parent links and multiplying each object's
 * own matrix, so no matrix is stored that could go stale. Only the containers' drawn bounds are
 * kept, and a change of placement or visibility has to reach them through drawnAreaChanged().
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject* DisplayObject::root() {
  DisplayObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return top;
}

Stage* DisplayObject::stage() { return root()->asStage(); }

std::shared_ptr<DisplayObject> DisplayObject::sharedFromThis() {
  return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

// The walk starts at `other` itself, so an object counts as its own ancestor; null gives false.
bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
  for (const DisplayObject* p = other; p != nullptr; p = p->parent_)
    if (p == this) return true;
  return false;
}

Matrix DisplayObject::transformationMatrix() const {
  float cosR = 1, sinR = 0;
  if (rotation_ != 0) {
    cosR = std::cos(rotation_);
    sinR = std::sin(rotation_);
  }
  Matrix m{cosR * scaleX_, sinR * scaleX_, -sinR * scaleY_, cosR * scaleY_, x_, y_};
  // Shifts the position so that the pivot lands on (x, y). With x 100, pivot 10 and scale 2, tx is
  // 80, and local 10 maps to 80 + 20 = 100.
  m.tx -= m.a * pivotX_ + m.c * pivotY_;
  m.ty -= m.b * pivotX_ + m.d * pivotY_;
  return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  Matrix toRoot;
  // Each parent's matrix goes on the left, so the object's own transform applies first. The root's
  // own transform is included.
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) toRoot = o->transformationMatrix() * toRoot;
  if (targetSpace == nullptr) return toRoot;
  Matrix targetToRoot;
  for (const DisplayObject* o = targetSpace; o != nullptr; o = o->parent_)
    targetToRoot = o->transformationMatrix() * targetToRoot;
  // Both paths end at the root, so the inverse of one leads back down into the target's
  // coordinates.
  return targetToRoot.inverted() * toRoot;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return getTransformationMatrix(targetSpace).transformBounds(localBounds());
}

float DisplayObject::width() const { return getBounds(parent_).width; }
float DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(float value) {
  // Measured at scale 1: a natural width of 50 set to 100 gives scale 2. A width of zero leaves
  // the scale at 1.
  setScaleX(1);
  const float natural = width();
  if (natural != 0) setScaleX(value / natural);
}

void DisplayObject::setHeight(float value) {
  setScaleY(1);
  const float natural = height();
  if (natural != 0) setScaleY(value / natural);
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
  return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!visible_ || !touchable_) return nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

namespace {
// Parents come before their children. An object no shared_ptr owns is left out, but its
// descendants are still collected.
void collectTree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (auto shared = object.sharedFromThis()) out.push_back(std::move(shared));
  if (auto* container = object.asContainer())
    for (int i = 0; i < container->numChildren(); ++i) collectTree(*container->getChildAt(i), out);
}
}  // namespace

void DisplayObject::broadcastEventWith(const std::string& type) {
  // The shared pointers keep every receiver alive until the loop ends, even if a listener removes
  // it from the tree.
  std::vector<std::shared_ptr<DisplayObject>> receivers;
  collectTree(*this, receivers);
  for (const auto& receiver : receivers) receiver->dispatchEventWith(type);
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_ != nullptr)
    parent_->removeChild(this, dispose);
  else if (dispose)
    this->dispose();
}

void DisplayObject::dispose() { removeEventListeners(); }

void DisplayObject::render(Painter&) {}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

void DisplayObject::drawnAreaChanged() {
  if (parent_ != nullptr) parent_->forgetDrawnBounds();
}

}  // namespace platform
