/*
 * Runs a recipe study, paid or free, and the answer to a friend's help request. Both studies draw
 * for success through RecipeStudyDraw, which leaves the outcome in "upgrade_result"; a shared tail
 * of steps then raises the recipe, updates the quests, saves and refreshes the display. "result"
 * speaks of the payment or request and "upgrade_result" of the draw, so a paid study that fails
 * its draw still ends with "result" true.
 */
#include "batch/production/RecipeStudyBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/TextDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestUpdater.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/BreadGroupVO.h"
#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "util/LogTag.h"
#include "view/ui/RootUI.h"
#include "view/ui/levelup/NewRecipeUnlockPopup.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

// Compared with the level after the raise, so the study that takes a recipe from 3 to 4 is the one
// that opens the next.
constexpr int OPENS_NEXT_AT = 4;

// The common tail of both study batches. It must be added after the step that draws, because
// UpgradeBreadTask reads the "upgrade_result" which that step sets.
void addStudySteps(BatchProcessManager& batch) {
  batch.addBatchProcess(std::make_shared<UpgradeBreadTask>());
  batch.addBatchProcess(std::make_shared<UpdateRecipeResearchStatusTask>(QuestTargetKey::RECIPE_RESEARCH));
  batch.addBatchProcess(std::make_shared<UpdateRecipeQuestStatusTask>());
  batch.addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  batch.addBatchProcess(std::make_shared<HandleErrorTask>());
  batch.addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  batch.addBatchProcess(std::make_shared<UpdateRightTopUITask>());
}

void studyFails(BatchParam& param) {
  SoundPlayer::playSound(RecipeStudyDraw::FAILURE_SOUND);
  PopupLayerToast::show(TextDataManager::getInstance().getText(RecipeStudyDraw::FAILURE_TEXT));
  // Written as false and not left out, so an older value under the key can't pass for a success.
  param.set(BatchParameterType::UPGRADE_RESULT, false);
}

}  // namespace

void RecipeLevelUp::raise(BreadGroupVO& recipe) {
  // The cap makes a raise at the top level harmless: the level stays where it is and the slot is
  // simply written again.
  recipe.setLevel(std::min(recipe.level() + 1, BreadGroupVO::MAX_RECIPE_LEVEL));
  LocalSlots::save(SaveDataClassification::BREAD, ItemDataManager::getInstance().breadSaveData());
}

void RecipeLevelUp::revealNext(const BreadGroupVO& recipe) {
  BreadGroupVO* next = recipe.unlockBread();
  // The level must be exactly 4, so a recipe at 3 or 5 reveals nothing. The last recipe of a chain
  // has no next one and ends here too.
  if (recipe.level() != OPENS_NEXT_AT || !next) return;
  next->setIsVisible(true);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<NewRecipeUnlockPopup>(*next));
}

void RecipeStudyDraw::decide(BatchParam& param, const BreadVO& row, int percent) {
  const auto recipe = row.breadGroup();
  const auto current = recipe ? recipe->currentBread() : nullptr;
  // Checked before the draw, so even a chance of 100 can't lift a recipe past the top. If the row
  // has no recipe or the recipe no current bread, this check is passed over and the draw decides.
  if (current && current->grade() >= BreadGroupVO::MAX_RECIPE_LEVEL) return studyFails(param);
  // Dividing by 100.0 keeps the fraction; whole-number division would turn every chance below 100
  // into 0. With a percent of 25 the limit is 0.25, so a draw of 0.24 succeeds and one of 0.25
  // fails.
  if (platform::RandomSource::getInstance().nextReal() >= percent / 100.0) return studyFails(param);
  param.set(BatchParameterType::UPGRADE_RESULT, true);
  SoundPlayer::playSound(SUCCESS_SOUND);
  PopupLayerToast::show(TextDataManager::getInstance().getText(SUCCESS_TEXT));
}

void UpgradeBreadWithMoneyTask::execute() {
  BatchParam& param = *batchParam();
  if (param.get<bool>(BatchParameterType::RESULT) == false) {
    // A refused payment ends without a draw, sound or toast. "result" stays false for the steps
    // that follow.
    param.set(BatchParameterType::UPGRADE_RESULT, false);
    return finishBatch();
  }
  if (const BreadPtr row = param.get<BreadVO>(BatchParameterType::BREAD)) RecipeStudyDraw::decide(param, *row, row->goldUpgradeProb());
  // Set whatever the draw gave, since this key stands for the payment. If "bread" is missing no
  // draw is made, and UpgradeBreadTask then changes nothing.
  param.set(BatchParameterType::RESULT, true);
  finishBatch();
}

void BreadUpgradeSNSFeedTask::execute() {
  BatchParam& param = *batchParam();
  param.set(BatchParameterType::RESULT, true);
  if (const BreadPtr row = param.get<BreadVO>(BatchParameterType::BREAD)) RecipeStudyDraw::decide(param, *row, row->snsUpgradeProb());
  finishBatch();
}

void UpgradeBreadTask::execute() {
  const BatchParam& param = *batchParam();
  const BreadPtr row = param.get<BreadVO>(BatchParameterType::BREAD);
  // A value that was never set counts as no success, because the comparison asks for true.
  if (param.get<bool>(BatchParameterType::UPGRADE_RESULT) != true || !row) return finishBatch();
  // The parameter holds the row of one grade, while level and visibility belong to the recipe
  // group, so the group is looked up by the row's code.
  const BreadGroupPtr recipe = recipeGroupOf(row->code());
  if (!recipe) {
    platform::logWarning(LogTag::USER_INTERFACE, "the studied recipe " + row->code() + " is not in the catalogue");
    return finishBatch();
  }
  // The raise must come before revealNext, which reads the new level.
  RecipeLevelUp::raise(*recipe);
  RecipeLevelUp::revealNext(*recipe);
  finishBatch();
}

UpgradeBreadWithMoneyBatch::UpgradeBreadWithMoneyBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  // Stands before the draw, which is skipped when the payment leaves "result" false.
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpgradeBreadWithMoneyTask>());
  addStudySteps(*this);
}

UpgradeBreadWithFeedBatch::UpgradeBreadWithFeedBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<BreadUpgradeSNSFeedTask>());
  addStudySteps(*this);
}

AcceptUpgradeHelpRequestBatch::AcceptUpgradeHelpRequestBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<AcceptUpgradeHelpRequestTask>());
  // Counts toward the quest for helping a friend, not toward the research quest that addStudySteps
  // updates.
  addBatchProcess(std::make_shared<UpdateRecipeResearchStatusTask>(QuestTargetKey::RECIPE_HELP_FRIEND));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void AcceptUpgradeHelpRequestBatch::batchAllComplete() {
  // The request has been answered: the mailbox lets it go, so the help quest counts it once.
  param()->set(BatchParameterType::RESULT, true);
  // Called after "result" is set, so whoever is told of the end already finds it true.
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
