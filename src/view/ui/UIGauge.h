#pragma once

#include <memory>

#include "view/ui/AbstractUIComp.h"

namespace velku {

// A fill component (the node's "gauge") clipped to a ratio of its full size, revealed from its
// left edge (horizontal) or its top edge (vertical). A new gauge shows no fill.
class UIGauge : public AbstractUIComp {
 public:
  enum class Axis { HORIZONTAL, VERTICAL };

  double ratio() const { return ratio_; }
  // Clamped to 0..1.
  void setRatio(double ratio);
  const std::shared_ptr<AbstractUIComp>& fill() const { return fill_; }

 protected:
  UIGauge(UINode node, Axis axis);
  void onDispose() override;

 private:
  Axis axis_;
  std::shared_ptr<AbstractUIComp> fill_;
  float fullWidth_ = 0;
  float fullHeight_ = 0;
  double ratio_ = 0;
};

class UIHorizontalGauge : public UIGauge {
 public:
  explicit UIHorizontalGauge(UINode node) : UIGauge(std::move(node), Axis::HORIZONTAL) {}
};

class UIVerticalGauge : public UIGauge {
 public:
  explicit UIVerticalGauge(UINode node) : UIGauge(std::move(node), Axis::VERTICAL) {}
};

}  // namespace velku
