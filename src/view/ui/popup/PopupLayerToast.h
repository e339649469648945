#pragma once

#include <memory>
#include <string>

namespace velku {

class ToastPopup;

// A toast with that text on the popup layer.
struct PopupLayerToast {
  static std::shared_ptr<ToastPopup> show(const std::string& text);
};

}  // namespace velku
