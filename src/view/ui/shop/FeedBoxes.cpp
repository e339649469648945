/*
 * Routes taps on two shop boxes through cooldown checks, with feedRunning_ blocking both from the
 * start of a feed until its batch calls back.
 */
#include "view/ui/shop/FeedBoxes.h"

#include "batch/BatchParam.h"
#include "data/MilestoneConst.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/GameConstants.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

bool cooledDown(const char* milestone, int seconds) {
  return TimeManager::getInstance().calcTimeFromMilestoneToSec(milestone) >= seconds;
}

void tellOfTheWait() {
  RootUI::getInstance().addObjectAtLayer(
      UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(FeedBoxes::COOLDOWN_TEXT)));
}

}  // namespace

bool FeedBoxes::onTap(const std::string& id, AbstractPopup& list) {
  if (id != HEART_BOX && id != GOLD_BOX) return false;
  // True marks the tap as handled although nothing happens, so the caller does not take it for
  // another control.
  if (feedRunning_) return true;
  if (id == HEART_BOX) {
    if (cooledDown(MilestoneConst::HEART_FEED, GameConstants::HEART_FEED_COOLTIME)) {
      sendFeed();
    } else {
      tellOfTheWait();
    }
  } else if (cooledDown(MilestoneConst::GOLD_ADMOBS, GameConstants::ADMOBS_COOLTIME)) {
    list.back();
  } else {
    tellOfTheWait();
  }
  return true;
}

void FeedBoxes::sendFeed() {
  auto param = std::make_shared<BatchParam>();
  param->set("feedData", nlohmann::json::array({"A", "B", "C", GameConstants::MARKET_LINK()}));
  // Raised before the batch starts: if the callback came at once, raising it afterwards would
  // leave both boxes blocked.
  feedRunning_ = true;
  // The callback may outlive this object. alive_ goes with it, so a failed lock keeps the callback
  // away from the destroyed member.
  std::weak_ptr<bool> alive = alive_;
  HudHooks::getInstance().startBatch(FEED_BATCH, param, [this, alive] {
    if (alive.lock()) feedRunning_ = false;
  });
}

}  // namespace velku
