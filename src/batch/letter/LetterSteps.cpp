/*
 * Delivers and loads letters, turns an opened letter's attachment into batch parameters, and
 * builds the batches around these steps. ReceiveLetterTask does not change the stock itself: it
 * leaves a gain list for GetItemTask, or a study result and its bread under their own keys. The
 * list popup is created only when its batch completes, after the letters are loaded.
 */
#include "batch/letter/LetterSteps.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/LocalSlots.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestTargetKey.h"
#include "data/letter/LetterConst.h"
#include "data/letter/LetterDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/ui/RootUI.h"
#include "view/ui/letter/LetterListPopup.h"
#include "view/ui/popup/PopupLayerToast.h"
#include "view/ui/production/RecipeStudySuccessPopup.h"

namespace velku {

namespace {

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

}  // namespace

void SendLetterTask::execute() {
  const BatchParamPtr param = batchParam();
  const LetterPtr letter = param->get<LetterVO>(BatchParameterType::LETTER);
  const bool failedBefore = param->get<bool>(BatchParameterType::RESULT) == false;
  // A letter is delivered only when its receiver is this player. After a failure, with no letter,
  // or with another receiver, the step finishes without delivering and without setting an error. A
  // letter passed in must have a receiver, as it is read unchecked.
  if (!failedBefore && letter && letter->receiver()->uid() == UserDataManager::getInstance().user()->uid())
    LetterDataManager::getInstance().deliver(letter);
  finishBatch();
}

void LoadLetterTask::execute() {
  LetterDataManager::getInstance().setSaveData(LocalSlots::load(LetterDataManager::SLOT));
  finishBatch();
}

void ReceiveLetterTask::execute() {
  const BatchParamPtr param = batchParam();
  const LetterPtr letter = param->get<LetterVO>(BatchParameterType::LETTER);
  const ItemPtr attachment = letter ? letter->attachment() : nullptr;
  const int kind = letter ? letter->attachmentType() : LetterAttachmentType::NONE;
  // The cast is null both for a missing attachment and for an ordinary item, so group alone tells
  // a recipe from the rest.
  const auto group = std::dynamic_pointer_cast<BreadGroupVO>(attachment);
  const bool studyResult = kind == LetterAttachmentType::UPGRADE_SUCCESS || kind == LetterAttachmentType::UPGRADE_FAILURE;
  // The warning does not end the step. The branches below still run with no group, so a letter
  // without an attachment ends at the last toast.
  if (studyResult && !group)
    platform::logWarning(LogTag::DATA_LOAD, "the study-result letter " + (letter ? letter->serial() : std::string()) +
                                                " names a recipe the catalogue does not have; nothing is raised");
  if (group && kind == LetterAttachmentType::UPGRADE_SUCCESS) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<RecipeStudySuccessPopup>(group));
    param->set(BatchParameterType::UPGRADE_RESULT, true);
    param->set(BatchParameterType::BREAD, group->currentBread());
  } else if (group && kind == LetterAttachmentType::UPGRADE_FAILURE) {
    PopupLayerToast::show(text("#LETTER_MSG_000002"));
    param->set(BatchParameterType::UPGRADE_RESULT, false);
    // The bread is set on failure as well as on success, so "result" being true says nothing about
    // the study; UPGRADE_RESULT carries that.
    param->set(BatchParameterType::BREAD, group->currentBread());
  } else if (attachment && !group) {
    // Only lists the item; GetItemTask adds it later in the batch. The toast joins name and count,
    // so 5 of an item named Flour reads "Flour x5" followed by the text.
    ItemGains::set(*param, {attachment});
    PopupLayerToast::show(attachment->name() + " x" + std::to_string(attachment->cnt()) + text("#LETTER_MSG_000001"));
  } else {
    // Reached with no attachment, or with a recipe whose letter kind is neither study success nor
    // study failure.
    PopupLayerToast::show(text("#LETTER_MSG_000003"));
  }
  // Set in every branch, even when nothing was attached. Without a gain list GetItemTask then
  // simply finishes.
  param->set(BatchParameterType::RESULT, true);
  finishBatch();
}

ReceiveLetterAttachmentBatch::ReceiveLetterAttachmentBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<ReceiveLetterTask>());
  addBatchProcess(std::make_shared<UpdateRecipeResearchStatusTask>(QuestTargetKey::RECIPE_RESEARCH));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  // Follows ReceiveLetterTask, which writes the gain list, and precedes the counter updates, which
  // would otherwise show the old amounts.
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
}

ReceiveFriendBoxBatch::ReceiveFriendBoxBatch() {
  addBatchProcess(std::make_shared<ReceiveFriendBoxTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
}

ReceiveAllFriendBoxBatch::ReceiveAllFriendBoxBatch() {
  addBatchProcess(std::make_shared<ReceiveAllFriendBoxTask>());
  // Stands before GetItemTask, which adds nothing if "result" is false by then.
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
}

void ReceiveAllFriendBoxBatch::batchAllComplete() {
  // Queued at completion, when GetItemTask has already applied the gains; the single-box batch
  // queues no such check.
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  BatchProcessManager::batchAllComplete();
}

// The tab is kept as a member because the popup that needs it is built only at completion.
ShowLetterPopupBatch::ShowLetterPopupBatch(std::string tab) : tab_(std::move(tab)) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<LoadAllLettersTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void ShowLetterPopupBatch::batchAllComplete() {
  // Cleared before the base UI layer is updated, so that update already finds the flag false.
  LetterDataManager::getInstance().setDoesNewExist(false);
  RootUI& root = RootUI::getInstance();
  root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<LetterListPopup>(tab_));
  root.updateLayer(UILayerConstants::BASE_UI_LAYER);
  BatchProcessManager::batchAllComplete();
}

// Reloads the letters without the veil or a popup, and leaves the new-letter flag to the loading
// step.
RefreshLetterBatch::RefreshLetterBatch() { addBatchProcess(std::make_shared<LoadAllLettersTask>()); }

}  // namespace velku
