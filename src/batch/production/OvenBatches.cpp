/*
 * Runs the oven's bake, harvest, instant finish, revive and clear as lists of small steps. Each
 * batch constructor adds its steps in running order, with the gauge started first and stopped
 * last. The steps share one parameter set: "bread" names what is baked or harvested, and "result"
 * tells later steps whether to act. A step must therefore follow the one whose "result" it reads,
 * and the slots are saved after the steps that change the machines.
 */
#include "batch/production/OvenBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/production/StandBatches.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/constants/QuestTargetKey.h"
#include "data/TextDataManager.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/BreadGroupVO.h"
#include "view/gameobj/machine/Stand.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

void BreadBakeTask::execute() {
  // Without a "bread" parameter the oven is left as it is.
  if (const BreadPtr bread = batchParam()->get<BreadVO>(BatchParameterType::BREAD)) oven_->startBaking(bread);
  // The call stands outside the condition because each path through a step has to report its end,
  // or the batch would not move on.
  finishBatch();
}

void HarvestBreadPostActionTask::execute() {
  // In the harvest batch the page step, bound to SetTrue, runs just before this one, so "result"
  // is settled when the effects are drawn.
  if (actsOn(ActsWhen::ResultTrue, *batchParam())) {
    oven_->drawBreadEffect();
    stand_->drawBreadEffect();
  }
  finishBatch();
}

void GainBreadExpTask::execute() {
  const BatchParam& param = *batchParam();
  const BreadPtr bread = param.get<BreadVO>(BatchParameterType::BREAD);
  ItemDataManager& items = ItemDataManager::getInstance();
  // A missing "bread" is never dereferenced, and a code that belongs to some other kind of item
  // gives null through the cast. Both cases end at the check below without a change.
  const auto recipe = bread ? std::dynamic_pointer_cast<BreadGroupVO>(items.findItemByCode(bread->code())) : nullptr;
  if (!actsOn(ActsWhen::ResultTrue, param) || !recipe) return finishBatch();
  recipe->setExp(recipe->exp() + 1);
  // The test is for equality after the increment, so the toast belongs to the harvest that reaches
  // the limit. With a maxExp of 10, going from 9 to 10 shows it and going from 8 to 9 does not.
  if (recipe->exp() == recipe->maxExp())
    RootUI::getInstance().addObjectAtLayer(
        UILayerConstants::POPUP_LAYER,
        std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(READY_TEXT, {{"{1}", bread->name()}})));
  // The slot is written on each gain, not just when the toast shows, so that experience between
  // two levels survives a restart.
  LocalSlots::save(SaveDataClassification::BREAD, items.breadSaveData());
  finishBatch();
}

// The start page is bound to SetTrue and stands before LoseItemTask, so "result" is set before the
// ingredients are charged. The material and experience displays follow the charge in order to show
// the amounts left after it.
BreadBakeBatch::BreadBakeBatch(const OvenPtr& oven) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<BreadBakeTask>(oven));
  addBatchProcess(std::make_shared<UpdateBakeryQuestStatusTask>(QuestTargetKey::BAKERY_BAKE_BUILD));
  addBatchProcess(std::make_shared<CallOvenStartPageTask>(oven));
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateMaterialUITask>());
  addBatchProcess(std::make_shared<UpdateExpUITask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// Saved like the normal bake, so that a restart keeps a paid bake.
PremiumBreadBakeBatch::PremiumBreadBakeBatch(const OvenPtr& oven) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<BreadBakeTask>(oven));
  addBatchProcess(std::make_shared<UpdateBakeryQuestStatusTask>(QuestTargetKey::BAKERY_BAKE_BUILD));
  addBatchProcess(std::make_shared<CallOvenStartPageTask>(oven));
  // This step and the top right refresh further down are the two differences from the normal bake.
  // It stands before LoseItemTask, as the start page does.
  addBatchProcess(std::make_shared<CallUseCashPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateMaterialUITask>());
  addBatchProcess(std::make_shared<UpdateExpUITask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// The bread moves from the oven to the stand. The stand can start selling before the oven is
// emptied because it takes the bread from the "bread" parameter, not from the oven. The same
// parameter later tells GainBreadExpTask which recipe to credit.
BreadHarvestBatch::BreadHarvestBatch(const OvenPtr& oven, const std::shared_ptr<Stand>& stand) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<StandStartSellingTask>(stand));
  addBatchProcess(std::make_shared<UpdateBakeryQuestStatusTask>(QuestTargetKey::BAKE_HARVEST));
  addBatchProcess(std::make_shared<BreadHarvestTask>(oven));
  addBatchProcess(std::make_shared<CallOvenHarvestPageTask>(oven, stand));
  addBatchProcess(std::make_shared<HarvestBreadPostActionTask>(oven, stand));
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<GainBreadExpTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  // The harvest changes both machines, so both slots are written. With just one of them saved, a
  // restart would load an oven and a stand that don't match.
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

BreadCompleteImmediatelyBatch::BreadCompleteImmediatelyBatch(const OvenPtr& oven) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<BreadCompleteImmediatelyTask>(oven));
  addBatchProcess(std::make_shared<CallOvenCompleteImmediatelyPageTask>(oven));
  addBatchProcess(std::make_shared<LoseItemTask>());
  // Follows LoseItemTask so that the display shows the amount after the payment.
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// The oven's own slot follows the stray one, so that a paid revive outlives a restart; a refused
// payment is reported.
BreadReviveBatch::BreadReviveBatch(const OvenPtr& oven) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // The payment comes first because BreadReviveTask acts on a true "result" alone; after a refused
  // payment the bread stays as it was.
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<BreadReviveTask>(oven));
  addBatchProcess(std::make_shared<SaveOvenStateTask>(oven));
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

BreadClearBatch::BreadClearBatch(const OvenPtr& oven) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // The backup must be taken before BreadClearTask, which acts whatever "result" holds; taken
  // later, it would record the emptied oven and the rollback would have nothing to bring back.
  addBatchProcess(std::make_shared<BackupOvenStateTask>(oven));
  addBatchProcess(std::make_shared<BreadClearTask>(oven));
  addBatchProcess(std::make_shared<CallOvenUpdatePageTask>(oven));
  addBatchProcess(std::make_shared<RollbackOvenStateTask>(oven));
  // Saved after the rollback step, so the slot gets the state that was finally settled and not one
  // that is about to be undone.
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

}  // namespace velku
