#pragma once

#include <functional>
#include <memory>
#include <string>

#include "view/ui/AbstractUIComp.h"
#include "view/ui/IndicationMarker.h"
#include "view/ui/TouchPath.h"

namespace platform {
class TouchEvent;
}

namespace velku {

class AbstractValueObject;
class UICompEvent;

// A list item: a panel built from its layout file in the unpacked "ui/" folder and bound to one
// value object. Its display name is "DP_" + the record's code, which tutorial indications name.
// It scales about its centre, while its x and y name its top-left corner. A tap while it is open
// calls the callback and dispatches DPEvent::SELECTED. Removal from the stage disposes it.
class AbstractDP : public AbstractUIComp {
 public:
  using Callback = std::function<void()>;
  static inline const std::string NAME_PREFIX = "DP_";

  AbstractDP(std::shared_ptr<AbstractValueObject> valueObject, const std::string& layoutFile, Callback onSelected = {});

  // The top-left corner in the parent (the pivot is added).
  void setX(float value) { AbstractUIComp::setX(value + pivotX()); }
  void setY(float value) { AbstractUIComp::setY(value + pivotY()); }

  const std::shared_ptr<AbstractValueObject>& valueObject() const { return valueObject_; }
  bool isOpen() const { return isOpen_; }
  void setIsOpen(bool open) { isOpen_ = open; }

  void checkIndication() override;

 protected:
  // The tap action; items with a locked look call it only when unlocked.
  virtual void onTouchPhaseEnded(platform::TouchEvent& event);
  virtual void onTouch(platform::TouchEvent& event);
  virtual void onClick(UICompEvent& event);
  void onDispose() override;

 private:
  AbstractDP(std::shared_ptr<AbstractValueObject> valueObject, const std::string& layoutFile, UINode layout,
             Callback onSelected);
  void announce(platform::TouchEvent& event);

  std::shared_ptr<AbstractValueObject> valueObject_;
  Callback onSelected_;
  bool isOpen_ = true;
  TouchPath path_;
  IndicationMarker marker_;
};

}  // namespace velku
