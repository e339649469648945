/*
 * Runs a quest's icon: its marks, their timing and what a tap does. update() picks a mark from the
 * quest's flags, animateMark starts its wobble and timer, and endMark clears that flag and updates
 * again, so waiting marks follow one another. A tap clears all three flags, then receives the
 * quest or opens its detail according to its state. Timer and popup callbacks check the self_
 * token before touching the icon.
 */
#include "view/ui/quest/QuestDP.h"

#include "batch/quest/QuestBatches.h"
#include "data/IndicationHelper.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/PopupKeyConst.h"
#include "data/constants/QuestState.h"
#include "data/event/PopupEvent.h"
#include "data/vo/HelpIndicatorVO.h"
#include "platform/anim/Tween.h"
#include "platform/display/Touch.h"
#include "view/ui/RootUI.h"
#include "view/ui/quest/QuestPopup.h"

namespace velku {

namespace {

constexpr const char* NEW_MARK = "newSymbol";
constexpr const char* PROGRESS_MARK = "progressSymbol";
constexpr const char* COMPLETE_MARK = "clearSymbol";

std::string iconFile(const std::string& icon) { return icon.ends_with(".png") ? icon : icon + ".png"; }

}  // namespace

QuestDP::QuestDP(QuestPtr quest) : AbstractDP(quest, LAYOUT), quest_(std::move(quest)) {
  if (const auto holder = findChildByID("dpHolder")) icon_.show(*holder, SWFDomains::QUEST_ICON, iconFile(quest_->questIcon()));
  update();
}

void QuestDP::update(const std::any&) {
  // Must come before a new mark starts: it puts the old one back at its resting x, which
  // animateMark reads afresh.
  stopMark();
  for (const char* id : {NEW_MARK, PROGRESS_MARK, COMPLETE_MARK}) {
    if (const auto mark = findChildByID(id)) mark->setVisible(false);
  }
  if (quest_->isComplete()) animateMark(COMPLETE_MARK);
  else if (quest_->isNew()) animateMark(NEW_MARK);
  else if (quest_->isProgressed()) animateMark(PROGRESS_MARK);
}

void QuestDP::animateMark(const std::string& id) {
  const auto mark = findChildByID(id);
  // Recorded even when the layout lacks the mark, so the timer still runs and its flag is still
  // cleared.
  shownMark_ = id;
  if (mark) {
    mark->setVisible(true);
    markX_ = mark->x();
    wobble_ = platform::Juggler::main().tween(mark, WOBBLE_SECONDS,
                                    platform::TweenOptions().to("x", markX_ + WOBBLE_DISTANCE).repeatCount(0).reverse());
  }
  markEnd_ = platform::Juggler::main().add(std::make_shared<platform::DelayedCall>(
      [this, alive = std::weak_ptr<QuestDP*>(self_)] {
        if (!alive.expired()) endMark();
      },
      MARK_SECONDS));
}

void QuestDP::stopMark() {
  if (wobble_) platform::Juggler::main().remove(wobble_.get());
  wobble_.reset();
  // An id of 0 means no timer is pending.
  if (markEnd_ != 0) platform::Juggler::main().removeByID(markEnd_);
  markEnd_ = 0;
  // Undoes a wobble stopped midway. Without it a mark resting at x 20 and stopped at 26 would next
  // swing from 26 to 36.
  if (const auto mark = shownMark_.empty() ? nullptr : findChildByID(shownMark_)) mark->setX(markX_);
  shownMark_.clear();
}

void QuestDP::endMark() {
  markEnd_ = 0;
  // Copied because stopMark clears shownMark_, and the name is still needed to choose the flag.
  const std::string ended = shownMark_;
  stopMark();
  if (ended == COMPLETE_MARK) quest_->setIsComplete(false);
  else if (ended == NEW_MARK) quest_->setIsNew(false);
  else if (ended == PROGRESS_MARK) quest_->setIsProgressed(false);
  // Shows what is still flagged: a quest both complete and new shows the clear mark for 9 seconds,
  // then the new mark.
  update();
}

void QuestDP::onTouch(platform::TouchEvent& event) {
  const platform::Touch* touch = event.getTouch(this);
  if (touch == nullptr) return;
  if (touch->phase() == platform::TouchPhase::BEGAN) path_.begin();
  else if (touch->phase() == platform::TouchPhase::MOVED) path_.add(*touch);
  else if (touch->phase() == platform::TouchPhase::ENDED && path_.takeTap()) tap();
}

void QuestDP::tap() {
  // Receiving rebuilds the quest column, which removes this icon during its own handler.
  const auto keep = shared_from_this();
  IndicationHelper& gate = IndicationHelper::getInstance();
  // Moves the indication on only when it points at this icon.
  if (const auto current = gate.currentIndication(); current && isIndicated(current.get())) gate.goNextIndication();
  quest_->setIsNew(false);
  quest_->setIsProgressed(false);
  quest_->setIsComplete(false);
  update();
  // The detail is already open; the marks are cleared all the same.
  if (popup_) return;
  const std::string& state = quest_->state();
  if (state == QuestState::TRIGGERED) {
    std::make_shared<ReceiveQuestBatch>(quest_)->startBatch(std::make_shared<BatchParam>());
  } else if (state == QuestState::RECEIVED || state == QuestState::COMPLETE) {
    openDetail();
  }
}

void QuestDP::openDetail() {
  SoundPlayer::playSound("effect_sound_1");
  auto popup = std::make_shared<QuestPopup>(quest_);
  RootUI& root = RootUI::getInstance();
  // The root may refuse the popup under this key. It is then disposed at once and popup_ stays
  // empty, so a later tap can try again.
  if (!root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup, PopupKeyConst::QUEST_POPUP)) {
    popup->dispose();
    return;
  }
  popup_ = popup;
  popup_->addEventListener(PopupEvent::HIDE_POPUP, [this, alive = std::weak_ptr<QuestDP*>(self_)](platform::Event&) {
    // The key is freed even when the icon is gone, since that does not touch the icon; popup_
    // belongs to it and needs the check.
    RootUI::getInstance().clearID(PopupKeyConst::QUEST_POPUP);
    if (!alive.expired()) popup_.reset();
  });
}

void QuestDP::onDispose() {
  // Dropping the token first makes a late timer or hide event see the icon as gone.
  self_.reset();
  stopMark();
  icon_.release();
  popup_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
