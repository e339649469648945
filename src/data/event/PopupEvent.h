#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// A popup's notices. Hidden and answered are sent on the popup itself; REQUEST_UPDATE comes
// bubbling from list items inside it.
class PopupEvent : public platform::Event {
 public:
  static inline const std::string HIDE_POPUP = "popup_eventhide_popup";
  static inline const std::string SELECTED_YES = "popup_eventselected_yes";
  static inline const std::string SELECTED_NO = "popup_eventselected_no";
  static inline const std::string REQUEST_UPDATE = "popup_eventrequest_update";

  using platform::Event::Event;
};

}  // namespace velku
