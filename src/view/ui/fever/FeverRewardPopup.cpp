/*
 * Fills the popup once from the rewards handed in: two texts, the reward strip and the standing
 * figure, each skipped when the layout lacks its place. The figure is held as a member until
 * disposal.
 */
#include "view/ui/fever/FeverRewardPopup.h"

#include "data/TextDataManager.h"
#include "view/ui/UILabel.h"
#include "view/ui/quest/RewardStrip.h"

namespace velku {

namespace {

// Takes a text key, not the text itself.
void setText(const AbstractUIComp& popup, const std::string& id, const std::string& key) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id)))
    label->setText(TextDataManager::getInstance().getText(key));
}

}  // namespace

FeverRewardPopup::FeverRewardPopup(const std::vector<ItemPtr>& rewards) : TapToClosePopup(LAYOUT) {
  setText(*this, "text1", TITLE_TEXT);
  setText(*this, "text2", TALK_TEXT);
  if (const auto holder = findChildByID("rewardHolder")) showRewardStrip(*holder, rewards);
  if (const auto holder = findChildByID("npcHolder")) figure_.show(*holder, FIGURE_DOMAIN, FIGURE_LIBRARY, FIGURE_PICTURE);
}

void FeverRewardPopup::onDispose() {
  TapToClosePopup::onDispose();
  // The figure is let go only after the base class has finished its own disposal.
  figure_.release();
}

}  // namespace velku
