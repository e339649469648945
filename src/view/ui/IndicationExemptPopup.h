#pragma once

namespace velku {

// Marks the popups the tutorial itself opens (quest, help message, quest clear, toasts, daily
// bonus and reward, level-up, banner scroll): pictures placed directly in them take taps whatever
// the tutorial gate holds. Those popup classes derive from it.
class IndicationExemptPopup {
 public:
  virtual ~IndicationExemptPopup() = default;
};

}  // namespace velku
