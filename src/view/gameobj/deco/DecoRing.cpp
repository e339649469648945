/*
 * Switches ring buttons on or off to suit the held piece and hands the id of a tapped button to
 * the callback given at construction.
 */
#include "view/gameobj/deco/DecoRing.h"

namespace velku {

DecoRing::DecoRing(std::function<void(const std::string&)> onButton)
    : HudPart(LAYOUT, Folder::PACKAGE, OnRemoval::STAY), onButton_(std::move(onButton)) {
  setDisposeWhenRemoved(false);
  listenForTaps();
}

void DecoRing::showShoppingButtons(bool shopping) {
  setControlVisible(COPY, !shopping);
  setControlVisible(STASH, !shopping);
}

// Fill all and rotate exclude each other, so one of the two shows.
void DecoRing::showTileButtons(bool tile) {
  setControlVisible(ALL, tile);
  setControlVisible(ROTATE, !tile);
}

bool DecoRing::isButtonVisible(const std::string& id) const {
  const auto button = findChildByID(id);
  return button != nullptr && button->visible();
}

void DecoRing::onTap(const std::string& id) {
  if (onButton_) onButton_(id);
}

}  // namespace velku
