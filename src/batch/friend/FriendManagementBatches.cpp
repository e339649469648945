/*
 * Puts together the chains for friend management: opening the screen, searching, accepting,
 * refusing, requesting and removing. The lists live in FriendsDataManager, and the chains that
 * change friendships run SaveFriendNumTask after the change to bring the count up to date.
 */
#include "batch/friend/FriendManagementBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/friend/FriendLoadSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/constants/QuestTargetKey.h"
#include "data/friend/FriendsDataManager.h"
#include "view/ui/friend/manage/AddFriendPopup.h"

namespace velku {

// Adds the two list sizes without comparing entries, so a friend in both would count twice. With
// 30 and 19 the sum is 49 and one more can be accepted; at 50 canAccept turns false.
int FriendCap::friendCount() {
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  return static_cast<int>(friends.inGameFriends().size() + friends.installedKakaoFriendsWithData().size());
}

// The popup exists before the steps are added, because ShowPopupTask needs it and popup() can hand
// it out at once. It is shown last, after the loading steps and once the loading splash is hidden.
ShowFriendManagementPopupBatch::ShowFriendManagementPopupBatch(const std::string& tab)
    : popup_(std::make_shared<AddFriendPopup>(tab)) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<LoadFriendTask>());
  addBatchProcess(std::make_shared<LoadFriendRequestTask>());
  addBatchProcess(std::make_shared<LoadFriendRecommendTask>());
  addBatchProcess(std::make_shared<LoadInstalledKakaoFriendDataTask>());
  addBatchProcess(std::make_shared<SaveFriendNumTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<ShowPopupTask>(popup_));
}

SearchFriendByBakeryNameBatch::SearchFriendByBakeryNameBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<SearchFriendByNameTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

// The count is refreshed before the quest step, and the save comes last so that it includes the
// quest progress.
RegisterFriendBatch::RegisterFriendBatch() {
  addBatchProcess(std::make_shared<RegisterFriendTask>());
  addBatchProcess(std::make_shared<SaveFriendNumTask>());
  addBatchProcess(std::make_shared<UpdateFriendQuestStatusTask>(QuestTargetKey::FRIEND_CNT));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
}

RemoveFriendRequestBatch::RemoveFriendRequestBatch() { addBatchProcess(std::make_shared<RemoveFriendRequestTask>()); }

RequestFriendBatch::RequestFriendBatch() {
  addBatchProcess(std::make_shared<RequestFriendTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

// SaveFriendNumTask follows the removal, so the count is taken from the list as the removal left
// it.
RemoveFriendBatch::RemoveFriendBatch() {
  addBatchProcess(std::make_shared<RemoveFriendTask>());
  addBatchProcess(std::make_shared<SaveFriendNumTask>());
}

}  // namespace velku
