#include "view/ui/friend/manage/FriendManageRows.h"

#include "batch/friend/FriendManagementBatches.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/ui/UIContainers.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

void toast(const char* key) { PopupLayerToast::show(TextDataManager::getInstance().getText(key)); }

// Starts the batch on the row's friend; at its end one text for success, another for anything else
// (none when that is null).
void startOn(const BatchPtr& batch, const FriendPtr& friendRecord, const char* success, const char* failure) {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, friendRecord);
  batch->startBatch(param, [success, failure](BatchParamPtr done) {
    const char* shown = done->get<bool>(BatchParameterType::RESULT) == true ? success : failure;
    if (shown != nullptr) toast(shown);
  });
}

}  // namespace

FriendRequestDP::FriendRequestDP(FriendPtr record, Callback onSelected)
    : FriendRowDP(std::move(record), LAYOUT, std::move(onSelected)) {
  showNameAndLevel("nameTf", "LvTf", "Lv.");
  const auto holder = findChildByID("holder");
  const auto zone = std::dynamic_pointer_cast<UIZone>(findChildByID("zone"));
  if (holder && zone) showDefaultPicture(holder->x(), holder->y(), zone->zoneWidth(), zone->zoneHeight());
}

void FriendRequestDP::onControl(const std::string& control) {
  if (control == "friendyes") {
    if (!FriendCap::canAccept()) return toast(CAP_REACHED_TEXT);
    startOn(std::make_shared<RegisterFriendBatch>(), friendRecord(), ACCEPTED_TEXT, ACCEPT_FAILED_TEXT);
  } else if (control == "friendno") {
    startOn(std::make_shared<RemoveFriendRequestBatch>(), friendRecord(), REFUSED_TEXT, REFUSE_FAILED_TEXT);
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
  if (control == "friendrequest") startOn(std::make_shared<RequestFriendBatch>(), friendRecord(), REQUESTED_TEXT, nullptr);
}

}  // namespace velku
