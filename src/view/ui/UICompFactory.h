#pragma once

#include <memory>

#include "view/ui/AbstractUIComp.h"

namespace velku {

// Turns a layout node into a new, fully built component of the kind its "type" names; any other
// type (or none) gives a plain container. The component is not added to any parent.
class UICompFactory {
 public:
  static std::shared_ptr<AbstractUIComp> makeComp(const UINode& node);
};

}  // namespace velku
