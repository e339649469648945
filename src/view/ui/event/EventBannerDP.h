#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"
#include "data/vo/EventDataVO.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class TouchEvent;
}

namespace velku {

// One banner of the event list: its picture from the "event" library (an empty row, which still
// reacts, when the library lacks it). Every touch goes on to the list as a selection, so dragging
// a banner scrolls the list; a touch that began on the banner and moved less than 50 px in all
// (each step cut to whole pixels) opens the web page ("web") or the screen ("inGame") it names.
class EventBannerDP : public platform::Sprite {
 public:
  static constexpr float WIDTH = 820;
  static constexpr float HEIGHT = 180;

  explicit EventBannerDP(std::shared_ptr<EventDataVO> event);

  const std::shared_ptr<EventDataVO>& event() const { return event_; }
  int movedDistance() const { return moved_; }
  void dispose() override;

 private:
  void onTouch(platform::TouchEvent& event);
  void act() const;

  std::shared_ptr<EventDataVO> event_;
  std::optional<TextureHold> picture_;
  bool touchBegan_ = false;
  int moved_ = 0;
};

}  // namespace velku
