/*
 * Fills the quest-cleared screen once, in the constructor, from the quest's texts, figure and
 * rewards. The figure comes through a library load callback, so it may appear after the rest. The
 * sound waits for the popup's own ADDED event, so building the popup stays silent.
 */
#include "view/ui/quest/QuestClearPopup.h"

#include "data/asset/SoundPlayer.h"
#include "platform/display/DisplayEvent.h"
#include "view/ui/UILabel.h"
#include "view/ui/quest/RewardStrip.h"

namespace velku {

namespace {

void setLabel(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

}  // namespace

QuestClearPopup::QuestClearPopup(QuestPtr quest) : TapToClosePopup(LAYOUT), quest_(std::move(quest)) {
  setLabel(*this, "text1", quest_->title());
  setLabel(*this, "text2", quest_->clearMsg());
  setLabel(*this, "rewardTf", "\n\n");
  if (const auto holder = findChildByID("npcHolder")) figure_.show(*holder, quest_->clearStandingCharacter(), FIGURE_SUFFIX);
  if (const auto holder = findChildByID("rewardHolder")) showRewardStrip(*holder, quest_->rewards());
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) {
    if (isOwn(event)) SoundPlayer::playSound(SHOW_SOUND);
  });
}

void QuestClearPopup::onDispose() {
  // Unloads the figure's library and cancels a load still under way before the base class is
  // disposed.
  figure_.release();
  TapToClosePopup::onDispose();
}

}  // namespace velku
