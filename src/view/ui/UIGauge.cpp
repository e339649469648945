/*
 * Shows a ratio by moving the edge of a clip rectangle over a fill component, which itself is not
 * resized.
 */
#include "view/ui/UIGauge.h"

#include <algorithm>

#include "view/ui/UICompFactory.h"

namespace velku {

UIGauge::UIGauge(UINode node, Axis axis) : AbstractUIComp(std::move(node)), axis_(axis) {
  // The parameter has been moved from by now, so the stored node is read through this->node().
  fill_ = UICompFactory::makeComp(ui_node::member(this->node(), "gauge"));
  addChild(fill_);
  // The size is taken before the first clip is set, so later ratios scale the unclipped size: at
  // width 200, ratio 0.25 shows 50.
  fullWidth_ = fill_->width();
  fullHeight_ = fill_->height();
  setRatio(0);
}

void UIGauge::setRatio(double ratio) {
  ratio_ = std::clamp(ratio, 0.0, 1.0);
  if (!fill_) return;
  const auto part = static_cast<float>(ratio_);
  fill_->setClipRect(axis_ == Axis::HORIZONTAL ? platform::Rectangle{0, 0, fullWidth_ * part, fullHeight_}
                                               : platform::Rectangle{0, 0, fullWidth_, fullHeight_ * part});
}

void UIGauge::onDispose() {
  if (fill_) fill_->setClipRect(std::nullopt);
  fill_.reset();
  AbstractUIComp::onDispose();
}

}  // namespace velku
