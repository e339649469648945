#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace velku {

class AbstractValueObject;

// A list item was chosen; vo is the value object it shows.
class DPEvent : public platform::Event {
 public:
  static inline const std::string SELECTED = "dp_eventselected";

  DPEvent(const std::string& type, std::shared_ptr<AbstractValueObject> vo, bool bubbles = false, std::any data = {})
      : platform::Event(type, bubbles, std::move(data)), vo_(std::move(vo)) {}

  const std::shared_ptr<AbstractValueObject>& vo() const { return vo_; }

 private:
  std::shared_ptr<AbstractValueObject> vo_;
};

}  // namespace velku
