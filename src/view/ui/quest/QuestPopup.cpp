/*
 * Shows a quest in detail and lets the player take its reward. showQuestDetail refreshes the quest
 * and fills the whole popup, with showRows building one row per condition. Rows report back by
 * event: a cash clear that finishes the quest redraws everything, and a followed link closes the
 * popup. Taking the reward starts a batch and hides the popup at once.
 */
#include "view/ui/quest/QuestPopup.h"

#include "batch/quest/QuestBatches.h"
#include "data/StringFormatter.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestState.h"
#include "data/event/QuestEvent.h"
#include "view/ui/UILabel.h"
#include "view/ui/quest/QuestCondDP.h"
#include "view/ui/quest/RewardStrip.h"

namespace velku {

namespace {

void setLabel(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

}  // namespace

QuestPopup::QuestPopup(QuestPtr quest, nlohmann::json descTags)
    : AbstractPopup(LAYOUT), currentQuest_(std::move(quest)), descTags_(std::move(descTags)) {
  setLabel(*this, "descTf", "");
  showQuestDetail();
}

void QuestPopup::showQuestDetail() {
  // Comes first, so the texts, rows and state read below reflect the current progress.
  currentQuest_->update();
  setLabel(*this, "descTf", StringFormatter::applyTags(currentQuest_->desc(), descTags_));
  setLabel(*this, "title1Tf", currentQuest_->title());
  showRows();
  if (const auto holder = findChildByID("npcHolder"))
    figure_.show(*holder, currentQuest_->descStandingCharacter(), FIGURE_SUFFIX);
  if (const auto holder = findChildByID("rewardHolder")) showRewardStrip(*holder, currentQuest_->rewards());
  // Set on every redraw, so the button appears as soon as a cash clear completes the quest.
  if (const auto button = findChildByID("takeReward")) button->setVisible(currentQuest_->state() == QuestState::COMPLETE);
}

void QuestPopup::showRows() {
  const auto holder = findChildByID("condHolder");
  if (!holder) return;
  // Rows that report during their own handler are kept alive by it.
  holder->removeChildren(0, -1, true);
  rows_.clear();
  float y = 0;
  for (const QuestCondPtr& cond : currentQuest_->conds()) {
    auto row = std::make_shared<QuestCondDP>(cond, currentQuest_);
    row->setY(y);
    // Rows overlap slightly: with a height of 80 and an overlap of 5 they start at 0, 75 and 150.
    y += row->rowHeight() - ROW_OVERLAP;
    row->addEventListener(QuestEvent::CASH_CLEARED, [this](platform::Event&) {
      // A row has already updated itself, so the full redraw is kept for when the whole quest is
      // cleared.
      if (currentQuest_->isCleared()) showQuestDetail();
    });
    row->addEventListener(QuestEvent::DIRECT_LINK, [this](platform::Event&) { hide(); });
    holder->addChild(row);
    rows_.push_back(std::move(row));
  }
}

void QuestPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (isTouchEnd(event) && targetName(event) == "takeReward") takeReward();
}

void QuestPopup::takeReward() {
  // The state is checked again here, so hiding the button is not the only guard against claiming
  // an unfinished quest.
  if (currentQuest_->state() != QuestState::COMPLETE) return;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::ACTION_DESC, "questClear:" + currentQuest_->code());
  std::make_shared<ClearCurrentQuestBatch>(currentQuest_)->startBatch(param);
  hide();
}

void QuestPopup::onDispose() {
  // Also cancels a figure still loading, so its callback does not add to the holder of a closed
  // popup.
  figure_.release();
  rows_.clear();
  AbstractPopup::onDispose();
}

}  // namespace velku
