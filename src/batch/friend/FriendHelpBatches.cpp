/*
 * Handles help in both directions: helping a friend's machine, and collecting help left on the
 * player's own. Each direction is a chain in which the exchange with the server comes early and
 * the later steps act on its outcome. The steps and the callback defined here demand an explicit
 * true RESULT, so an exchange that reports nothing leads to no reward, no redraw and no removed
 * help.
 */
#include "batch/friend/FriendHelpBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "data/friend/FriendsDataManager.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Machine.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

using P = BatchParameterType;

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

// Stricter than a test for failure: an unset RESULT also counts as not succeeded.
bool succeeded(const BatchParam& param) { return param.get<bool>(P::RESULT) == true; }

// Returns a borrowed pointer for use at once, or null when there is no game map or it holds no
// user map.
const UserMap* shownMap() {
  const GameMap* world = GameMap::existing();
  return world != nullptr ? world->userMap().get() : nullptr;
}

std::shared_ptr<GameObject> targetOf(Machine& machine) { return std::static_pointer_cast<GameObject>(machine.sharedFromThis()); }

}  // namespace

void HelpAllCntRewardTask::execute() {
  BatchParam& param = *batchParam();
  const FriendPtr helped = param.get<FriendVO>(P::FRIEND);
  // The friend is looked up by uid because the object in the parameters may be out of date;
  // someone no longer in the store earns nothing.
  const FriendPtr friendNow = helped ? FriendsDataManager::getInstance().hasFriend(helped->uid()) : nullptr;
  // With 1 chance left the step ends here; with 0 it goes on to the sticker.
  if (!succeeded(param) || !friendNow || friendNow->helpCnt() != 0) return finishBatch();
  if (const ItemPtr sticker = ItemVO::makeAmount(ItemCode::STICKER, 1)) {
    // Gains already present are copied and kept: a list holding one item becomes that item
    // followed by the sticker. GetItemTask, later in the chain, pays them together.
    const auto* before = ItemGains::of(param);
    std::vector<ItemPtr> gains = before ? *before : std::vector<ItemPtr>{};
    gains.push_back(sticker);
    ItemGains::set(param, std::move(gains));
  }
  PopupLayerToast::show(text(LAST_HELP_TEXT));
  finishBatch();
}

void UpdateFurnitureOverlayTask::execute() {
  const UserMap* map = shownMap();
  // With no map on show there is nothing to redraw, and objects found under these types that are
  // not machines are passed over.
  if (succeeded(*batchParam()) && map != nullptr)
    for (const std::string& kind : {GameObjectType::FREEZER, GameObjectType::OVEN})
      for (const auto& object : map->overLayer()->findSubObjectsByType(kind))
        if (const auto machine = std::dynamic_pointer_cast<Machine>(object)) machine->drawOverlayForState();
  finishBatch();
}

// HelpAllCntRewardTask needs the outcome of HelpFriendObjectTask and has to add its sticker before
// GetItemTask pays the gains. The HUD updates follow the payment so they show the new stock. The
// gauge and the loading splash close after the error step, in the reverse of the order they
// opened.
HelpFriendObjectBatch::HelpFriendObjectBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<HelpFriendObjectTask>());
  addBatchProcess(std::make_shared<HelpAllCntRewardTask>());
  addBatchProcess(std::make_shared<CallGetStickerPageTask>());
  addBatchProcess(std::make_shared<UpdateFurnitureOverlayTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftBottomUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<UpdateFriendQuestStatusTask>(QuestTargetKey::FRIEND_GIVE_HELP));
  addBatchProcess(std::make_shared<UpdateStickerrQuestStatusTask>(QuestTargetKey::STICKER_HARVEST));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

// GetItemTask runs before the HUD updates so that they show the new stock, and the gauge stops
// last, after the error step.
ReceiveFriendHelpBatch::ReceiveFriendHelpBatch() {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<ReceiveFriendHelpTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// Items gained may complete a quest, so a check is queued once the chain has ended.
void ReceiveFriendHelpBatch::batchAllComplete() { QuestDataManager::getInstance().pushQuestClearCheckToQueue(); }

// Hands the first help and the machine to a batch and returns; the help stays in the list until
// the callback sees a success.
void FriendMachineHelp::collect(Machine& machine) {
  if (machine.helpers().empty()) return;
  auto param = std::make_shared<BatchParam>();
  param->set(P::HELP, machine.helpers().front());
  param->set(P::TARGET, targetOf(machine));
  // The callback holds a weak reference, so it does not keep the machine alive by itself and has
  // to check that it still exists.
  const std::weak_ptr<Machine> helped = std::static_pointer_cast<Machine>(machine.sharedFromThis());
  std::make_shared<ReceiveFriendHelpBatch>()->startBatch(param, [helped](BatchParamPtr done) {
    const auto alive = helped.lock();
    // The list is read again because it may have changed while the batch ran; erasing from an
    // empty one would be undefined behaviour.
    if (!alive || !succeeded(*done) || alive->helpers().empty()) return;
    // Removes the front entry, the position the help was taken from: two helps leave the second,
    // which the next call collects.
    alive->helpers().erase(alive->helpers().begin());
    alive->drawOverlayForState();
  });
}

}  // namespace velku
