#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DrawingCache;

// An object that holds children, drawn in order (the last on top). A clip rectangle, in the
// container's coordinates, cuts what its children draw and where they take touches; nested clips
// intersect.
class DisplayObjectContainer : public DisplayObject {
 public:
  using Comparator = std::function<bool(const DisplayObject&, const DisplayObject&)>;

  ~DisplayObjectContainer() override;

  // Adding a child that is already here moves it to the given place (the top for addChild);
  // a child of another container leaves that one first.
  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    addChildAt(child, numChildren());
    return child;
  }
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // As addChildAt, but a child of another container in the same tree never leaves the stage it
  // is on: it is told it was removed and added, not that it left and joined the stage again.
  void adoptChildAt(std::shared_ptr<DisplayObject> child, int index);
  void removeChild(DisplayObject* child, bool dispose = false);
  void removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false) {
    removeChild(child.get(), dispose);
  }
  void removeChildAt(int index, bool dispose = false);
  // Removes the children from `begin` to `end` inclusive (-1: to the last).
  void removeChildren(int begin = 0, int end = -1, bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::shared_ptr<DisplayObject>& getChildAt(int index) const {
    return children_.at(static_cast<std::size_t>(index));
  }
  // The first direct child of that name, or null.
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  // Whether `object` is this container or lies inside it.
  bool contains(const DisplayObject* object) const { return isAncestorOf(object); }
  // Stable sort of the drawing order; `less` true means the first is drawn below the second.
  void sortChildren(const Comparator& less);

  const std::optional<Rectangle>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rectangle> rect) {
    clipRect_ = rect;
    forgetDrawnBounds();
  }
  // Its opacity seldom changes (set from time to time, never tweened): on the software renderer
  // its children are drawn from copies faded once, into one kept picture (see DrawingCache), far
  // cheaper there than fading each child as it is drawn. It looks the same.
  void setOpacitySteady(bool value);

  DisplayObjectContainer* asContainer() override { return this; }
  Rectangle getBounds(const DisplayObject* targetSpace) const override;
  // The visible children's drawn bounds within the clip, kept until one of them changes.
  Rectangle drawnBounds() const override;
  DisplayObject* hitTest(Point local) override;
  void dispose() override;
  void render(Painter& painter) override;

 private:
  friend class DisplayObject;

  // Tells the child it leaves; false when its handlers already moved it.
  bool detach(DisplayObject& child);
  // Puts a child without a parent at `index` (clamped) and tells it it was added.
  void insertAt(const std::shared_ptr<DisplayObject>& child, int index);
  void renderChildren(Painter& painter);
  // Drops the kept drawn bounds here and above; above an object whose bounds are already
  // unknown they are unknown too, so the walk stops there.
  void forgetDrawnBounds();

  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::optional<Rectangle> clipRect_;
  std::shared_ptr<DrawingCache> steadyPicture_;
  mutable std::optional<Rectangle> drawnBounds_;
};

// The plain container.
class Sprite : public DisplayObjectContainer {};

}  // namespace platform
