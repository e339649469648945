/*
 * Scrolls a column or row of items by moving the content sprite one way and its clip rectangle the
 * other, so the visible window stays in place. Touches bubble up from the items as SELECTED
 * events; drags go through scroll(), and checkBoundary() starts a bounce when the window passes an
 * end. Items are either added by hand and placed by redrawList(), or made on demand from value
 * objects after drawDPDynamically(). Bounce tweens are keyed on the content sprite, which is how
 * stopBounces() finds them.
 */
#include "view/ui/UIScrollLister.h"

#include <algorithm>
#include <cmath>

#include "data/QuestDataManager.h"
#include "data/event/UICompEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/ui/AbstractDP.h"

namespace velku {

namespace {

platform::Rectangle nodeBox(const UINode& node) {
  if (!node) return {};
  return {0, 0, static_cast<float>(ui_node::number(*node, "width")), static_cast<float>(ui_node::number(*node, "height"))};
}

std::string numberText(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

UIScrollLister::UIScrollLister(UINode node, Axis axis, platform::Rectangle startBound)
    : AbstractUIComp(std::move(node)), axis_(axis), content_(std::make_shared<platform::Sprite>()), bound_(startBound) {
  addChild(content_);
  applyClip();
  addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onSelected(static_cast<UICompEvent&>(event)); });
}

void UIScrollLister::onSelected(UICompEvent& event) {
  if (ignoresTouches()) return;
  const platform::TouchEvent* touches = event.touchEvent();
  const platform::Touch* touch = touches ? touches->getTouch(this) : nullptr;
  if (touch == nullptr) return;
  switch (touch->phase()) {
    case platform::TouchPhase::BEGAN:
      // A finger put down catches a list that is still bouncing; otherwise the tween would go on
      // moving it under the finger.
      stopBounces();
      path_.begin();
      break;
    case platform::TouchPhase::MOVED: {
      path_.add(*touch);
      const platform::Point step = touch->getMovement(*this);
      // In scroll() a positive dx moves the content right but a positive dy moves it up, hence the
      // one sign change. A finger moving down by 10 calls scroll(0, -10), which puts the content
      // 10 lower and makes bound_.y 10 less.
      if (axis_ == Axis::VERTICAL)
        scroll(0, -step.y);
      else
        scroll(step.x, 0);
      break;
    }
    case platform::TouchPhase::ENDED:
      // The end of a drag is stopped here, so that listeners further on do not take it for a tap.
      if (path_.isDrag()) {
        Logger::writeLog(LogTag::TOUCH_HITBOX, "scroll list dragged");
        event.stopImmediatePropagation();
      }
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

void UIScrollLister::setCurrentScrollX(float value) {
  // The clip is in the content's own coordinates, so the two opposite moves cancel: at value 30
  // the content sits at -30 and its clip starts at 30, which is 0 in the list.
  bound_.x = value;
  content_->setX(-value);
  checkBoundary();
  applyClip();
}

void UIScrollLister::setCurrentScrollY(float value) {
  bound_.y = value;
  content_->setY(-value);
  checkBoundary();
  applyClip();
}

float UIScrollLister::currentScrollPos() const { return axis_ == Axis::VERTICAL ? bound_.y : bound_.x; }

void UIScrollLister::setCurrentScrollPos(float value) {
  // A bounce still running would pull the window away from the new position.
  stopBounces();
  if (axis_ == Axis::VERTICAL)
    setCurrentScrollY(value);
  else
    setCurrentScrollX(value);
}

void UIScrollLister::scroll(float dx, float dy) {
  content_->setX(content_->x() + dx);
  content_->setY(content_->y() - dy);
  bound_.x -= dx;
  bound_.y += dy;
  checkBoundary();
  applyClip();
  if (dynamic_) updateDynamicDraw();
  Logger::writeLog(LogTag::USER_INTERFACE, "list window (" + numberText(bound_.x) + "," + numberText(bound_.y) +
                                               ") content (" + numberText(content_->x()) + "," +
                                               numberText(content_->y()) + ")");
}

// Skips checkBoundary(): the bounce tweens call this on each update and would otherwise keep
// starting further bounces.
void UIScrollLister::moveWindowTo(float pos) {
  if (axis_ == Axis::VERTICAL) {
    bound_.y = pos;
    content_->setY(-pos);
  } else {
    bound_.x = pos;
    content_->setX(-pos);
  }
  applyClip();
}

void UIScrollLister::applyClip() { content_->setClipRect(bound_); }

float UIScrollLister::farEnd() const {
  const float extent = axis_ == Axis::VERTICAL ? totalHeight_ : totalWidth_;
  const float window = axis_ == Axis::VERTICAL ? bound_.height : bound_.width;
  // An extent of 500 in a window of 200 gives 300. Content shorter than the window gives 0, so it
  // bounces back to its start.
  return std::max(extent - window, 0.0f);
}

void UIScrollLister::checkBoundary() {
  const float pos = currentScrollPos();
  // Until a layout has set the totals, the far end is unknown and only the near end is enforced.
  if (pos < 0)
    bounceTo(0, -pos);
  else if (laidOut_ && pos > farEnd())
    bounceTo(farEnd(), pos - farEnd());
}

// Each frame of a bounce shrinks the overshoot; several bounces may run at once while a finger drags
// past an end, which makes the content follow it with growing resistance.
void UIScrollLister::bounceTo(float end, float overshoot) {
  // The overshoot also sets the duration, capped at 1: an overshoot of 40 runs for 1, one of 0.3
  // for 0.3. onUpdate works from the current position, so scrolling done meanwhile is kept, and
  // onComplete removes what remains. The lambdas hold a raw this, so onDispose() has to remove
  // these tweens.
  platform::Juggler::main().tween(content_, std::min(overshoot, 1.0f),
                                  platform::TweenOptions()
                                      .onUpdate([this, end] { moveWindowTo(end + (currentScrollPos() - end) * ELASTIC_COEF); })
                                      .onComplete([this, end] { moveWindowTo(end); }));
}

void UIScrollLister::stopBounces() { platform::Juggler::main().removeTweens(content_); }

UIScrollLister::Item UIScrollLister::addItem(Item item) { return addItemAt(item, numItems()); }

UIScrollLister::Item UIScrollLister::addItemAt(Item item, int index) {
  // In dynamic mode the list makes its own children, so the item is handed back without being
  // added.
  if (!dynamic_) content_->addChildAt(item, index);
  return item;
}

void UIScrollLister::placeItem(platform::DisplayObject& item, float offset) const {
  // A list item's position names its top-left corner.
  auto* dp = dynamic_cast<AbstractDP*>(&item);
  if (axis_ == Axis::VERTICAL)
    dp ? dp->setY(offset) : item.setY(offset);
  else
    dp ? dp->setX(offset) : item.setX(offset);
}

// Adding or removing an item does not move the others, so call this afterwards. Each total
// includes a gap after the last item.
void UIScrollLister::redrawList() {
  if (dynamic_) return;
  float runningX = 0, runningY = 0;
  for (int i = 0; i < content_->numChildren(); ++i) {
    auto& item = *content_->getChildAt(i);
    placeItem(item, axis_ == Axis::VERTICAL ? runningY : runningX);
    runningX += item.width() + ITEM_GAP;
    runningY += item.height() + ITEM_GAP;
  }
  totalWidth_ = runningX;
  totalHeight_ = runningY;
  laidOut_ = true;
}

void UIScrollLister::drawDPDynamically(ItemMaker maker, std::vector<std::shared_ptr<AbstractValueObject>> valueObjects,
                                       float startPos, PostAction postAction) {
  dpClass_ = std::move(maker);
  voList_ = std::move(valueObjects);
  drawChecklist_.assign(voList_.size(), false);
  dynamic_ = true;
  laidOut_ = true;
  if (voList_.empty()) {
    totalWidth_ = totalHeight_ = 0;
    return;
  }
  // A throwaway item is built just to be measured. Its size stands for every item, so the items
  // must be equally large along the axis.
  auto sample = dpClass_(voList_.front());
  dpWidth_ = sample->width();
  dpHeight_ = sample->height();
  const auto count = static_cast<float>(voList_.size());
  totalWidth_ = (dpWidth_ + ITEM_GAP) * count;
  totalHeight_ = (dpHeight_ + ITEM_GAP) * count;
  const float window = axis_ == Axis::VERTICAL ? bound_.height : bound_.width;
  // The whole items that fit in the window; the check avoids a division by zero.
  numPerScroll_ = itemSizeAlongAxis() > 0 ? static_cast<int>(window / itemSizeAlongAxis()) : 0;
  setCurrentScrollPos(startPos);
  postAction_ = std::move(postAction);
  sample->dispose();
  // setCurrentScrollPos() moves the window without making items, so the first ones are made here.
  updateDynamicDraw();
}

void UIScrollLister::updateDynamicDraw() {
  const float size = itemSizeAlongAxis();
  const int count = static_cast<int>(voList_.size());
  const int first = size > 0 ? static_cast<int>(std::floor(currentScrollPos() / size)) : 0;
  // Two more than the whole items that fit covers those cut at the edges. With size 50, window 200
  // and position 120, first is 2 and numPerScroll_ is 4, so indices 2 to 7 are visited. An
  // overshoot to -30 gives first -1, and max() starts the loop at 0.
  for (int i = std::max(first, 0); i < std::min(first + numPerScroll_ + 2, count); ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Items already made stay in the content, so scrolling back does not build them again.
    if (drawChecklist_[index]) continue;
    drawChecklist_[index] = true;
    auto item = dpClass_(voList_[index]);
    placeItem(*item, (size + ITEM_GAP) * static_cast<float>(i));
    content_->addChild(item);
    if (postAction_) postAction_(item);
  }
}

void UIScrollLister::removeItems(int begin, int end) { content_->removeChildren(begin, end, true); }

UIScrollLister::Item UIScrollLister::removeItemAt(int index, bool dispose) {
  if (index < 0 || index >= numItems()) return nullptr;
  // Holding the item here keeps it alive through the removal, so it can still be returned.
  Item item = content_->getChildAt(index);
  content_->removeChildAt(index, dispose);
  return item;
}

UIScrollLister::Item UIScrollLister::removeItem(const Item& item, bool dispose) {
  return removeItemAt(findIndexOfItem(item), dispose);
}

// Only the children go; the scroll position and the totals keep their values.
void UIScrollLister::destroy() {
  while (numItems() > 0) content_->removeChildAt(0);
}

UIScrollLister::Item UIScrollLister::getItemAt(int index) const {
  return index >= 0 && index < numItems() ? content_->getChildAt(index) : nullptr;
}

int UIScrollLister::findIndexOfItem(const Item& item) const { return content_->getChildIndex(item.get()); }

int UIScrollLister::numItems() const { return content_->numChildren(); }

void UIScrollLister::forEachItemComp(const std::function<void(AbstractUIComp&)>& call) const {
  // Copies the pointer, not the list of children. It keeps the sprite alive should a call dispose
  // the list, while the count is read again on each pass, so the loop stays within range after
  // removals.
  const auto snapshot = content_;
  for (int i = 0; i < snapshot->numChildren(); ++i)
    if (auto comp = std::dynamic_pointer_cast<AbstractUIComp>(snapshot->getChildAt(i))) call(*comp);
}

void UIScrollLister::update(const std::any& param) {
  // In dynamic mode this reaches only the items made so far.
  forEachItemComp([&](AbstractUIComp& item) { item.update(param); });
}

void UIScrollLister::checkIndication() {
  forEachItemComp([](AbstractUIComp& item) { item.checkIndication(); });
}

void UIScrollLister::onDispose() {
  if (auto self = sharedFromThis()) platform::Juggler::main().removeTweens(self);
  stopBounces();
  content_->removeEventListeners();
  content_->setClipRect(std::nullopt);
  AbstractUIComp::onDispose();
}

// The node is copied, not moved, because nodeBox() reads it in the same argument list, where the
// order of evaluation is unspecified.
UIVerticalLister::UIVerticalLister(UINode node) : UIScrollLister(node, Axis::VERTICAL, nodeBox(node)) {}

UIHorizontalLister::UIHorizontalLister(UINode node)
    : UIScrollLister(node, Axis::HORIZONTAL, [&] {
        platform::Rectangle box = nodeBox(node);
        // Raises the top edge and keeps the bottom one: with headroom h, a box of y 0 and height
        // 100 becomes y -h and height 100 + h, so items can stick out above the list.
        box.y -= HORIZONTAL_HEADROOM;
        box.height += HORIZONTAL_HEADROOM;
        return box;
      }()) {}

// During the tutorial onSelected() returns at once, so a horizontal list cannot be dragged.
bool UIHorizontalLister::ignoresTouches() const { return QuestDataManager::getInstance().isTutorial(); }

}  // namespace velku
