/*
 * Runs the call of a regular customer as a chain of steps gated by "result". The arrival check can
 * set it to false before payment; after payment the favour step turns an absent or true value into
 * a firm true, and the spawn and save steps act on nothing less. A failed call still passes
 * through the whole queue, its steps finishing without doing their work. The step that reads the
 * saved records back is also here and is used when the character room opens.
 */
#include "batch/customer/CallRegularCustomerBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/LocalSlots.h"
#include "data/TextDataManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/SaveDataClassification.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/ui/RootUI.h"
#include "view/ui/character/RegularCustomerLevelupPopup.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

// "result" absent or true.
bool goingWell(const BatchParam& param) { return param.getOr(BatchParameterType::RESULT, true); }

}  // namespace

CallRegularCustomerBatch::CallRegularCustomerBatch(const RegularCustomerPtr& regular) {
  addBatchProcess(std::make_shared<CheckRegularCustomerArrivalTask>(regular));
  addBatchProcess(std::make_shared<CallUseHeartPageTask>());
  addBatchProcess(std::make_shared<CallUseGoldPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  // Must stay ahead of the spawn and save steps: they take an absent "result" as failure, and this
  // step is the one that makes it true.
  addBatchProcess(std::make_shared<UpdateRegularCustomerCooltimeTask>(regular));
  addBatchProcess(std::make_shared<SpawnRegularCustomerTask>(regular));
  addBatchProcess(std::make_shared<UpdateSpecialGuestQuestStatusTask>(regular));
  // Saved after the favour point and the cooldown have both changed, so that one write covers the
  // two.
  addBatchProcess(std::make_shared<SaveRegularCustomerDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

void CheckRegularCustomerArrivalTask::execute() {
  if (!CustomerSpawnHandler::getInstance().canSpawnSpecial(*regular_)) {
    // The queue is not cut short; the false value is what holds back the later steps.
    batchParam()->set(BatchParameterType::RESULT, false);
    PopupLayerToast::show(TextDataManager::getInstance().getText(NOT_NOW_TEXT));
  }
  finishBatch();
}

void UpdateRegularCustomerCooltimeTask::execute() {
  BatchParam& param = *batchParam();
  if (goingWell(param)) {
    param.set(BatchParameterType::RESULT, true);
    // The level is taken before the point is added and compared afterwards, so the notice appears
    // on the call that crosses a level and not on the others.
    const int level = regular_->favorLevel();
    regular_->setFavorExp(regular_->favorExp() + 1);
    if (regular_->favorLevel() != level)
      RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                             std::make_shared<RegularCustomerLevelupPopup>(*regular_));
  }
  finishBatch();
}

void SpawnRegularCustomerTask::execute() {
  // The default is false here, unlike in the favour step, so a call that was never confirmed
  // starts no cooldown and brings no figure.
  if (batchParam()->getOr(BatchParameterType::RESULT, false)) {
    regular_->startCooldown();
    CustomerSpawnHandler::getInstance().spawnSpecial(regular_);
  }
  finishBatch();
}

void SaveRegularCustomerDataTask::execute() {
  if (batchParam()->getOr(BatchParameterType::RESULT, false))
    LocalSlots::save(SaveDataClassification::REGULAR_CUSTOMER, CharacterDataManager::getInstance().saveData());
  finishBatch();
}

void LoadUserRegularCustomerDataTask::execute() {
  const nlohmann::json slot = LocalSlots::load(SaveDataClassification::REGULAR_CUSTOMER);
  if (!slot.is_null()) CharacterDataManager::getInstance().setSaveData(slot);
  // Set to true even when no slot was found, since having nothing saved yet is not a failure.
  batchParam()->set(BatchParameterType::RESULT, true);
  finishBatch();
}

}  // namespace velku
