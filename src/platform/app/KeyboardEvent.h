#pragma once

#include "platform/events/Event.h"

namespace platform {

enum class KeyCode { Back, Escape };

// A key-down notice of the application. A handler that prevents the default keeps the platform
// from acting on the key (the Back key would otherwise close the application).
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";

  explicit KeyboardEvent(KeyCode keyCode) : Event(KEY_DOWN), keyCode_(keyCode) {}

  KeyCode keyCode() const { return keyCode_; }
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

 private:
  KeyCode keyCode_;
  bool defaultPrevented_ = false;
};

}  // namespace platform
