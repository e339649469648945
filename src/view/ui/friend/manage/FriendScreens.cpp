/*
 * Makes the friend screens and friend batches reachable by name, through the screen registry and
 * the head-up display's hooks. Screens come from makers that build a new popup per call. Batches
 * go through a wrapper around HudHooks::startBatch, which looks the name up in a table and passes
 * unknown names to the hook that was there before. Code that sets that hook later must wrap it in
 * the same way, or these batches drop out of reach.
 */
#include "view/ui/friend/manage/FriendScreens.h"

#include <functional>
#include <map>

#include "batch/friend/FriendGiftBatches.h"
#include "batch/friend/FriendHelpBatches.h"
#include "batch/friend/FriendManagementBatches.h"
#include "data/constants/BatchParameterType.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/friend/box/SendFriendBoxPopup.h"
#include "view/ui/friend/manage/AddFriendPopup.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

namespace {

// An empty tab name means no choice was made and becomes the recommend tab, for the screen and the
// batch alike.
std::string tabOr(const std::string& tab) { return tab.empty() ? std::string(AddFriendPopup::RECOMMEND_TAB) : tab; }

const std::map<std::string, std::function<BatchPtr(const BatchParamPtr&)>>& batches() {
  static const std::map<std::string, std::function<BatchPtr(const BatchParamPtr&)>> made{
      {"ShowFriendManagementPopupBatch",
       [](const BatchParamPtr& param) {
         return std::make_shared<ShowFriendManagementPopupBatch>(
             tabOr(param ? param->getOr<std::string>(BatchParameterType::START_TAB, "") : ""));
       }},
      {"HelpFriendObjectBatch", [](const BatchParamPtr&) { return std::make_shared<HelpFriendObjectBatch>(); }},
      {"SendFriendBoxBatch", [](const BatchParamPtr&) { return std::make_shared<SendFriendBoxBatch>(); }},
      {"RemoveFriendBatch", [](const BatchParamPtr&) { return std::make_shared<RemoveFriendBatch>(); }},
      {"SendPresentToFriendBatch", [](const BatchParamPtr&) { return std::make_shared<SendPresentToFriendBatch>(); }},
  };
  return made;
}

}  // namespace

void FriendScreens::install() {
  ScreenRegistry& screens = ScreenRegistry::getInstance();
  screens.add("AddFriendPopup", [](const std::string& tab) { return std::make_shared<AddFriendPopup>(tabOr(tab)); });
  screens.add("SendFriendBoxPopup", [](const std::string&) { return std::make_shared<SendFriendBoxPopup>(); });

  HudHooks& hud = HudHooks::getInstance();
  hud.startBatch = [fallback = hud.startBatch](const std::string& name, BatchParamPtr param, HudHooks::Done onComplete) {
    const auto found = batches().find(name);
    if (found == batches().end()) return fallback(name, std::move(param), std::move(onComplete));
    // The management batch is started without a parameter object of its own.
    const bool plain = name == "ShowFriendManagementPopupBatch";
    // The maker call runs before the arguments are passed on, so START_TAB is already read from
    // the parameter when the management batch gets null in its place.
    found->second(param)->startBatch(plain ? nullptr : std::move(param), [onComplete = std::move(onComplete)](BatchParamPtr) {
      if (onComplete) onComplete();
    });
  };
}

}  // namespace velku
