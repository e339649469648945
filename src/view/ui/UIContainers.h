#pragma once

#include "view/ui/AbstractUIComp.h"

namespace velku {

// The root of every layout file: a plain container.
class UIHead : public AbstractUIComp {
 public:
  using AbstractUIComp::AbstractUIComp;
};

// An empty positioned container that code fills at run time; its "children" are ignored.
class UIHolder : public AbstractUIComp {
 public:
  explicit UIHolder(UINode node) : AbstractUIComp(std::move(node), Children::IGNORE) {}
};

// An empty positioned placeholder that remembers the size a screen fits a picture to.
class UIZone : public AbstractUIComp {
 public:
  explicit UIZone(UINode node)
      : AbstractUIComp(std::move(node), Children::IGNORE),
        zoneWidth_(static_cast<float>(ui_node::number(uiConfig(), "width"))),
        zoneHeight_(static_cast<float>(ui_node::number(uiConfig(), "height"))) {}

  float zoneWidth() const { return zoneWidth_; }
  float zoneHeight() const { return zoneHeight_; }

 private:
  float zoneWidth_;
  float zoneHeight_;
};

}  // namespace velku
