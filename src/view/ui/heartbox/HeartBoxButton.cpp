/*
 * Guards the start of the heart-box feed batch and serves that batch by name. A tap goes through
 * HudHooks::startBatch, where the wrapper set by install recognises the name and passes other
 * names to the earlier hook.
 */
#include "view/ui/heartbox/HeartBoxButton.h"

#include "batch/heartbox/InviteFriendFeedBatch.h"
#include "data/MilestoneConst.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/GameConstants.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

void HeartBoxButton::install() {
  HudHooks& hud = HudHooks::getInstance();
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    if (name != "InviteFriendFeedBatch") return fallback(name, std::move(param), std::move(onComplete));
    std::make_shared<InviteFriendFeedBatch>()->startBatch(std::move(param), [onComplete = std::move(onComplete)](BatchParamPtr) {
      if (onComplete) onComplete();
    });
  };
}

void HeartBoxButton::tap() {
  if (running_) return;
  // The comparison is strict, so an elapsed time equal to the cooldown already lets the batch
  // start.
  if (TimeManager::getInstance().calcTimeFromMilestoneToSec(MilestoneConst::HEART_FEED) < GameConstants::HEART_FEED_COOLTIME) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(COOLDOWN_TEXT)));
    return;
  }
  auto param = std::make_shared<BatchParam>();
  param->set("feedData", nlohmann::json::array({"A", "B", "C", GameConstants::MARKET_LINK()}));
  // Set before the start because a hook may complete at once; set afterwards, the flag would stay
  // true and block later taps.
  running_ = true;
  std::weak_ptr<bool> alive = alive_;
  HudHooks::getInstance().startBatch("InviteFriendFeedBatch", param, [this, alive] {
    if (alive.lock()) running_ = false;
  });
}

}  // namespace velku
