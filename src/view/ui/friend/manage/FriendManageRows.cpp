/*
 * Defines two rows of the friend management list, which differ in layout, picture placement and
 * the batches their buttons start. Both leave running the batch and showing its message to
 * startOnFriend in the base row.
 */
#include "view/ui/friend/manage/FriendManageRows.h"

#include "batch/friend/FriendManagementBatches.h"
#include "data/TextDataManager.h"
#include "view/ui/UIContainers.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

FriendRequestDP::FriendRequestDP(FriendPtr record, Callback onSelected)
    : FriendRowDP(std::move(record), LAYOUT, std::move(onSelected)) {
  showNameAndLevel("nameTf", "LvTf", "Lv.");
  const auto holder = findChildByID("holder");
  const auto zone = std::dynamic_pointer_cast<UIZone>(findChildByID("zone"));
  // The holder gives the position and the zone the size; without both, no picture is shown.
  if (holder && zone) showDefaultPicture(holder->x(), holder->y(), zone->zoneWidth(), zone->zoneHeight());
}

void FriendRequestDP::onControl(const std::string& control) {
  if (control == "friendyes") {
    // Checked before the batch is made, so at the cap nothing is started and the request stays
    // open. Refusing needs no such check.
    if (!FriendCap::canAccept()) {
      PopupLayerToast::show(TextDataManager::getInstance().getText(CAP_REACHED_TEXT));
      return;
    }
    startOnFriend(std::make_shared<RegisterFriendBatch>(), ACCEPTED_TEXT, ACCEPT_FAILED_TEXT);
  } else if (control == "friendno") {
    startOnFriend(std::make_shared<RemoveFriendRequestBatch>(), REFUSED_TEXT, REFUSE_FAILED_TEXT);
  }
}

RecommendFriendDP::RecommendFriendDP(FriendPtr record, Callback onSelected)
    : FriendRowDP(std::move(record), LAYOUT, std::move(onSelected)) {
  showNameAndLevel("nameTf", "LvTf", "Lv.");
  if (const auto frame = findChildByID("dpFrame")) {
    const platform::Rectangle box = frame->getBounds(this);
    showDefaultPicture(box.x, box.y, box.width, box.height);
  }
}

void RecommendFriendDP::onControl(const std::string& control) {
  // The null text means a failed request shows no message.
  if (control == "friendrequest") startOnFriend(std::make_shared<RequestFriendBatch>(), REQUESTED_TEXT, nullptr);
}

}  // namespace velku
