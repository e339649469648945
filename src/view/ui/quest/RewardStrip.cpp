/*
 * Lays reward panels out from left to right by their configured widths, then shifts the whole
 * strip.
 */
#include "view/ui/quest/RewardStrip.h"

#include "view/ui/quest/RewardDP.h"

namespace velku {

void showRewardStrip(AbstractUIComp& holder, const std::vector<ItemPtr>& rewards) {
  holder.removeChildren(0, -1, true);
  auto strip = std::make_shared<platform::Sprite>();
  float width = 0;
  for (const ItemPtr& reward : rewards) {
    auto panel = std::make_shared<RewardDP>(reward);
    panel->setX(width);
    width += panel->panelWidth();
    strip->addChild(panel);
  }
  // Three panels of width 60 sit at 0, 60 and 120, and the strip at -90.
  strip->setX(-width / 2);
  holder.addChild(strip);
}

}  // namespace velku
