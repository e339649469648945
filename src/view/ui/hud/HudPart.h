#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractUIComp.h"

namespace velku {

class UICompEvent;

// A part of the head-up display built from its layout: unless told to stay, it disposes itself
// when it is taken off the display list. It hands the tap ends that passed the tutorial gate to `onTap` by the tapped
// control's layout id.
class HudPart : public AbstractUIComp {
 public:
  // Where a layout file is read from: the unpacked resource package's "ui/" folder, or the
  // embedded folder of the asset size.
  enum class Folder { PACKAGE, EMBEDDED };
  static UINode readLayout(const std::string& file, Folder folder);

  template <class T = AbstractUIComp>
  std::shared_ptr<T> control(const std::string& id) const {
    return std::dynamic_pointer_cast<T>(findChildByID(id));
  }

 protected:
  enum class OnRemoval { DISPOSE, STAY };
  HudPart(const std::string& file, Folder folder, OnRemoval onRemoval = OnRemoval::DISPOSE);

  void listenForTaps();
  virtual void onTap(const std::string& /*id*/) {}
  void setControlVisible(const std::string& id, bool visible);
  void setLabel(const std::string& id, const std::string& text);
  void setLabel(AbstractUIComp& holder, const std::string& id, const std::string& text);

 private:
  void onSelected(UICompEvent& event);
};

}  // namespace velku
