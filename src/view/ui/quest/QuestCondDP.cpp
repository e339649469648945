/*
 * Draws one quest condition as a row and handles its three controls. update() refreshes the
 * condition and derives the texts, the cash price and which controls are hidden; touches are
 * routed by control name to quickClear, showHelp or quickLink. A quick clear runs as a batch whose
 * result returns through onQuickCleared, which sets the quest's flags and tells the owner by
 * event. The price stored by update() is the one quickClear charges, so the row must be updated
 * before a clear.
 */
#include "view/ui/quest/QuestCondDP.h"

#include <array>

#include "ad/IgawManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/quest/QuestBatches.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/event/QuestEvent.h"
#include "data/quests/QuickClearPrice.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "view/router/PopupActionHandler.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/HelpMsgPopup.h"

namespace velku {

namespace {

using P = BatchParameterType;

// Icons in this list are drawn at DAILY_ICON_SCALE; others keep their full size.
constexpr std::array<const char*, 7> DAILY_ICONS{"dailyquest_icon_bread",    "dailyquest_icon_drink", "dailyquest_icon_empty",
                                                 "dailyquest_icon_gold",     "dailyquest_icon_help",  "dailyquest_icon_material",
                                                 "dailyquest_icon_trash"};
constexpr float DAILY_ICON_SCALE = 0.55f;
constexpr int ICON_CHILD_INDEX = 2;

std::string progress(int value, int goal) { return "(" + std::to_string(value) + " / " + std::to_string(goal) + ")"; }

void setShown(const std::shared_ptr<AbstractUIComp>& control, bool shown) {
  if (control) control->setVisible(shown);
}

}  // namespace

QuestCondDP::QuestCondDP(QuestCondPtr cond, QuestPtr quest)
    : AbstractDP(cond, LAYOUT), cond_(std::move(cond)), quest_(std::move(quest)) {
  loadIcon();
  update();
}

// Comes from the layout and is 0 when the layout names no height; the quest detail stacks its rows
// by it.
float QuestCondDP::rowHeight() const { return uiConfig().value("height", 0.0f); }

void QuestCondDP::setLabel(const std::string& id, const std::string& text) const {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(text);
}

void QuestCondDP::update(const std::any&) {
  // The condition is refreshed first, since the cleared test, the progress and the price below all
  // read from it.
  cond_->update();
  setLabel("cond1Tf", cond_->desc());
  const auto cashButton = findChildByID("quickclearbtn");
  const auto priceLabel = cashButton ? std::dynamic_pointer_cast<UILabel>(cashButton->findChildByID("cashcount1Tf")) : nullptr;
  const bool cleared = cond_->isCleared();
  if (cleared) {
    setShown(cashButton, false);
    if (priceLabel) priceLabel->setText("");
    // Shows the goal on both sides, so a count that ran past it, such as 7 of 5, still reads (5 /
    // 5).
    setLabel("cond2Tf", progress(cond_->compValue(), cond_->compValue()));
  } else {
    // Worked out anew from the current progress at each update of an open condition; a cleared one
    // leaves the last price in place.
    clearPrice_ = calcuateCashCost(cond_->cashClearCost(), cond_->currentValue(), cond_->compValue());
    if (priceLabel) priceLabel->setText(std::to_string(clearPrice_));
    setLabel("cond2Tf", progress(cond_->currentValue(), cond_->compValue()));
  }
  // A negative cost means the condition cannot be bought, whatever its progress; quickClear checks
  // the same.
  if (cond_->cashClearCost() < 0) setShown(cashButton, false);
  setShown(findChildByID("questionMark"), !cond_->helpImg().empty());
  setShown(findChildByID("quickgobtn"), !cond_->quickLink().empty() && !cleared);
}

void QuestCondDP::loadIcon() {
  if (!icon_.show(*this, SWFDomains::QUEST_ICON, cond_->iconImg() + ".png")) return;
  const auto& image = icon_.image();
  removeChild(image);
  // show() appends the icon on top, so it is taken out and put back lower down. The index is
  // capped by the child count after removal, because a sparse layout may have fewer than two
  // children.
  addChildAt(image, std::min<int>(ICON_CHILD_INDEX, numChildren()));
  const bool daily = std::find(DAILY_ICONS.begin(), DAILY_ICONS.end(), cond_->iconImg()) != DAILY_ICONS.end();
  if (daily) image->setScale(DAILY_ICON_SCALE);
  // Taken from the texture and not from the image, whose width may already reflect the daily
  // scale. The pivot is in unscaled units, so the icon is centred at either size.
  image->setPivotX(image->texture() ? image->texture()->width() / 2 : 0);
  image->setPivotY(image->texture() ? image->texture()->height() / 2 : 0);
  // The position follows the layout size: a row 400 wide and 100 high puts the icon's centre at x
  // 22, y 43.
  image->setX(uiConfig().value("width", 0.0f) * 0.055f);
  image->setY(rowHeight() * 0.45f - 2);
}

void QuestCondDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  const std::string name = target ? target->name() : std::string();
  // A handler may rebuild the detail, which removes this row.
  const auto keep = shared_from_this();
  // The touch may land on a child of the cash button, such as its price label, so the parent's
  // name counts too.
  if (name == "quickclearbtn" || (target && target->parent() && target->parent()->name() == "quickclearbtn")) quickClear();
  else if (name == "questionMark") showHelp();
  else if (name == "quickgobtn") quickLink();
}

void QuestCondDP::quickClear() {
  // A batch still held means a clear is under way, so a second tap cannot pay twice.
  if (cond_->cashClearCost() < 0 || cond_->isCleared() || batch_) return;
  auto cost = ItemVO::makeAmount(CASH, clearPrice_);
  auto param = std::make_shared<BatchParam>();
  // Too little cash is reported through the error task and nothing is charged. batch_ stays empty,
  // so the button can be tried again later.
  if (ItemDataManager::getInstance().cashCnt() < clearPrice_) {
    param->set(P::RESULT, false);
    param->set(P::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, CASH));
    auto report = std::make_shared<BatchProcessManager>();
    report->addBatchProcess(std::make_shared<HandleErrorTask>());
    report->startBatch(param);
    return;
  }
  IgawManager::getInstance().retentionAddBrix(std::string("QuickClear_") + CASH);
  param->set(P::COST, cost);
  // For a quest Q1 and a condition C2 this reads CLEAR_WITH_CASH:Q1(C2).
  param->set(P::ACTION_DESC, "CLEAR_WITH_CASH:" + quest_->code() + "(" + cond_->code() + ")");
  param->set(P::QUEST_COND, cond_);
  batch_ = std::make_shared<ClearQuestImmediatelyBatch>();
  // The callback holds the row weakly, because the detail may be closed or rebuilt before the
  // result arrives.
  auto self = std::weak_ptr<QuestCondDP>(std::static_pointer_cast<QuestCondDP>(shared_from_this()));
  batch_->startBatch(param, [self](const BatchParamPtr& result) {
    if (const auto row = self.lock()) row->onQuickCleared(*result);
  });
}

void QuestCondDP::onQuickCleared(const BatchParam& result) {
  // Dropped before the result is checked, so a failed clear can be repeated.
  batch_.reset();
  if (isDisposed() || !result.getOr(P::RESULT, false)) return;
  // These flags choose the mark on the quest's icon: complete when this was the last open
  // condition, progressed otherwise.
  if (quest_->isCleared()) quest_->setIsComplete(true);
  else quest_->setIsProgressed(true);
  update();
  QuestEvent cleared(QuestEvent::CASH_CLEARED, nullptr);
  // Sent last, because the quest detail may answer by rebuilding its rows and dropping this one.
  dispatchEvent(cleared);
}

void QuestCondDP::showHelp() {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<HelpMsgPopup>(cond_));
}

void QuestCondDP::quickLink() {
  // Links are followed only in the in-game state; elsewhere a toast explains and the detail stays
  // open.
  if (GameStateManager::getInstance().state() != GameStateConstants::IN_GAME_STATE) {
    const std::string text = TextDataManager::getInstance().getText("#UI_TEXT_000035");
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
    return;
  }
  PopupActionHandler::handleLink(cond_->quickLink());
  // The quest detail hides itself on this event, after the link has been handled.
  QuestEvent link(QuestEvent::DIRECT_LINK, nullptr);
  dispatchEvent(link);
}

void QuestCondDP::onDispose() {
  icon_.release();
  batch_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
