#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "view/ui/AbstractUIComp.h"
#include "view/ui/TouchPath.h"

namespace velku {

class AbstractDP;
class AbstractValueObject;
class UICompEvent;

// A scroll list: items one after another (5 px apart) in a content container clipped to the
// window. The content follows a finger that drags over the list's pictures or items, springs back
// when dragged past an end and has no inertia; a drag's touch end stops at the list. Items are laid
// out by the owning screen (addItem + redrawList) or created lazily as the window reaches them
// (drawDPDynamically, which switches the list to dynamic mode for good).
class UIScrollLister : public AbstractUIComp {
 public:
  enum class Axis { VERTICAL, HORIZONTAL };
  using ItemMaker = std::function<std::shared_ptr<AbstractDP>(const std::shared_ptr<AbstractValueObject>&)>;
  using PostAction = std::function<void(const std::shared_ptr<AbstractDP>&)>;
  using Item = std::shared_ptr<platform::DisplayObject>;

  // The share of an overshoot that is left after each frame of a bounce.
  static constexpr float ELASTIC_COEF = 0.8f;
  // The window of a horizontal list reaches this far above its top edge.
  static constexpr float HORIZONTAL_HEADROOM = 100;
  // Between items along the axis.
  static constexpr float ITEM_GAP = 5;

  Axis axis() const { return axis_; }
  // The window, in the content's coordinates.
  const platform::Rectangle& bound() const { return bound_; }
  const std::shared_ptr<platform::Sprite>& content() const { return content_; }

  float currentScrollX() const { return bound_.x; }
  void setCurrentScrollX(float value);
  float currentScrollY() const { return bound_.y; }
  void setCurrentScrollY(float value);
  // The position along the list's axis; writing it first stops every bounce.
  float currentScrollPos() const;
  void setCurrentScrollPos(float value);
  // Moves the content by (dx, -dy) and the window the other way.
  void scroll(float dx, float dy);

  float totalWidth() const { return totalWidth_; }
  float totalHeight() const { return totalHeight_; }
  int numPerScroll() const { return numPerScroll_; }
  const std::vector<bool>& drawChecklist() const { return drawChecklist_; }

  // Static filling; in dynamic mode these add nothing and still return the item.
  Item addItem(Item item);
  Item addItemAt(Item item, int index);
  // Lays out every item along the axis (static mode only).
  void redrawList();
  // Removes and disposes the items from `begin` to `end` (-1: the last).
  void removeItems(int begin = 0, int end = -1);
  Item removeItemAt(int index, bool dispose = false);
  Item removeItem(const Item& item, bool dispose = false);
  void removeListItem(int index) { removeItemAt(index); }
  void destroy();
  Item getItemAt(int index) const;
  int findIndexOfItem(const Item& item) const;
  int numItems() const;

  // Fills the list lazily with one item per value object, the window at `startPos`; `postAction`
  // sees each item right after it is created.
  void drawDPDynamically(ItemMaker maker, std::vector<std::shared_ptr<AbstractValueObject>> valueObjects,
                         float startPos, PostAction postAction = {});

  // Both reach the items only, not the list's own layout children.
  void update(const std::any& param = {}) override;
  void checkIndication() override;

 protected:
  UIScrollLister(UINode node, Axis axis, platform::Rectangle startBound);
  // Whether the list lets drags and taps through untouched right now.
  virtual bool ignoresTouches() const { return false; }
  void onDispose() override;

 private:
  void onSelected(UICompEvent& event);
  void forEachItemComp(const std::function<void(AbstractUIComp&)>& call) const;
  // Puts the window at `pos` along the axis and the content at -pos.
  void moveWindowTo(float pos);
  void applyClip();
  void checkBoundary();
  void bounceTo(float end, float overshoot);
  void stopBounces();
  float farEnd() const;
  float itemSizeAlongAxis() const { return axis_ == Axis::VERTICAL ? dpHeight_ : dpWidth_; }
  void placeItem(platform::DisplayObject& item, float offset) const;
  void updateDynamicDraw();

  Axis axis_;
  std::shared_ptr<platform::Sprite> content_;
  platform::Rectangle bound_;
  float totalWidth_ = 0, totalHeight_ = 0;
  bool laidOut_ = false;
  TouchPath path_;

  bool dynamic_ = false;
  ItemMaker dpClass_;
  std::vector<std::shared_ptr<AbstractValueObject>> voList_;
  std::vector<bool> drawChecklist_;
  float dpWidth_ = 0, dpHeight_ = 0;
  int numPerScroll_ = 0;
  PostAction postAction_;
};

class UIVerticalLister : public UIScrollLister {
 public:
  explicit UIVerticalLister(UINode node);
};

// Inert while the tutorial runs: it neither scrolls nor stops anything.
class UIHorizontalLister : public UIScrollLister {
 public:
  explicit UIHorizontalLister(UINode node);

 protected:
  bool ignoresTouches() const override;
};

}  // namespace velku
