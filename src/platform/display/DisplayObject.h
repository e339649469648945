#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class DisplayObjectContainer;
class Painter;
class Stage;

enum class BlendMode {
  Auto,    // the parent's mode
  Normal,  // alpha blending
  None,    // opaque copy, for backgrounds
};

// The base of everything on the display list. Objects live in std::shared_ptr (make them with
// std::make_shared); a container owns its children, the parent link is a plain pointer.
// Transform order: pivot, scale, rotation (radians), position.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override = default;

  float x() const { return x_; }
  float y() const { return y_; }
  void setX(float value) { setPlaced(x_, value); }
  void setY(float value) { setPlaced(y_, value); }
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }
  void setPivotX(float value) { setPlaced(pivotX_, value); }
  void setPivotY(float value) { setPlaced(pivotY_, value); }
  // A negative scale mirrors the object.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScaleX(float value) { setPlaced(scaleX_, value); }
  void setScaleY(float value) { setPlaced(scaleY_, value); }
  void setScale(float value) {
    setScaleX(value);
    setScaleY(value);
  }
  float rotation() const { return rotation_; }
  void setRotation(float radians) { setPlaced(rotation_, radians); }
  float alpha() const { return alpha_; }
  void setAlpha(float value) { alpha_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
  bool visible() const { return visible_; }
  void setVisible(bool value) {
    if (visible_ == value) return;
    visible_ = value;
    drawnAreaChanged();
  }
  // An untouchable object, and everything inside it, takes no touches; they reach what lies below.
  bool touchable() const { return touchable_; }
  void setTouchable(bool value) { touchable_ = value; }
  const std::string& name() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode value) { blendMode_ = value; }

  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (this object when it has no parent).
  DisplayObject* root();
  // The stage this object is on, or null.
  Stage* stage();
  // This object as a container or as the stage; null when it is none (cheaper than a cast).
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual Stage* asStage() { return nullptr; }
  // This object as a shared pointer, or null when no shared_ptr owns it.
  std::shared_ptr<DisplayObject> sharedFromThis();
  // Whether `other` is this object or lies inside it.
  bool isAncestorOf(const DisplayObject* other) const;

  // From the parent's coordinates to this object's (before the parent's own transform).
  Matrix transformationMatrix() const;
  // From this object's coordinates to those of `targetSpace` (null: the root's).
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  // Axis-aligned bounds in the coordinates of `targetSpace` (null: the root's).
  virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
  // Where render() can put pixels, in local coordinates: what the painter tests to skip an
  // object out of sight. Containers keep theirs until something inside them changes.
  virtual Rectangle drawnBounds() const { return localBounds(); }
  // Size in the parent's coordinates; setting it changes the scale.
  float width() const;
  float height() const;
  virtual void setWidth(float value);
  virtual void setHeight(float value);
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  // The object under a point of local coordinates, or null; invisible and untouchable objects
  // take nothing.
  virtual DisplayObject* hitTest(Point local);

  // Sends a non-bubbling event to this object and every descendant; the set of receivers is
  // fixed before the first listener runs.
  void broadcastEventWith(const std::string& type);

  void removeFromParent(bool dispose = false);
  // Drops listeners and resources. The object stays valid; a handler may dispose the object it
  // runs on.
  virtual void dispose();

  // Draws the object's own content in its local coordinates (the painter holds the transform).
  virtual void render(Painter& painter);

 protected:
  // The drawn content in local coordinates; leaves override it.
  virtual Rectangle localBounds() const { return {}; }
  EventDispatcher* bubbleParent() const override;
  // Tells the containers above that what this object draws moved, grew or shrank.
  void drawnAreaChanged();

 private:
  friend class DisplayObjectContainer;

  void setPlaced(float& field, float value) {
    if (field == value) return;
    field = value;
    drawnAreaChanged();
  }

  float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  BlendMode blendMode_ = BlendMode::Auto;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace platform
