/*
 * Takes a quest from receipt to its clearing, and lets a single condition be cleared for a
 * payment. The steps change the quest's state and push scenes and popups onto the ActionQueue, so
 * the order of the pushes is the order meant for the player. Receiving also counts conditions
 * whose goal may have been reached earlier. Work that needs the final state, such as starting new
 * quests and refreshing hints, waits for batchAllComplete.
 */
#include "batch/quest/QuestBatches.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ad/ADMobManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/BakeryMapHooks.h"
#include "data/IndicationHelper.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/UserDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/PopupKeyConst.h"
#include "data/constants/QuestState.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/UserVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/quest/HelpMsgPopup.h"
#include "view/ui/quest/QuestClearPopup.h"
#include "view/ui/quest/QuestPopup.h"

namespace velku {

namespace {

using P = BatchParameterType;
using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;

void queue(const std::string& action, GameAction::Params params) {
  ActionQueue::getInstance().pushAction(std::make_shared<GameAction>(action, std::move(params)));
}

// Taking the popup as a DisplayObjectPtr turns each popup class into the same base pointer before
// it goes into the action's parameters.
void queuePopup(DisplayObjectPtr popup) { queue(GameSysActionConstants::SHOW_POPUP, {std::move(popup)}); }

bool tutorialComplete() { return UserDataManager::getInstance().user()->isCompletedTutorial(); }

// The extension a map-extension condition already counts at receipt, by the map's size.
struct ExtensionRow {
  // Compared with the map's width less one, so the row with 8 applies from a width of 9.
  int sizeAtLeast;
  const char* target;
  const char* item;
};
// The whole target string is compared, so the same codes in another order would not match. The
// targets differ from row to row, so at most one row can answer a condition.
constexpr std::array<ExtensionRow, 6> EXTENSION_ROWS{{
    {8, "QXEXTEND0001.QXEXTEND0002.QXEXTEND0003", "QXEXTEND0001"},
    {9, "QXEXTEND0004.QXEXTEND0005.QXEXTEND0006", "QXEXTEND0004"},
    {10, "QXEXTEND0007.QXEXTEND0008.QXEXTEND0009", "QXEXTEND0007"},
    {11, "QXEXTEND0010.QXEXTEND0011.QXEXTEND0012", "QXEXTEND0010"},
    {12, "QXEXTEND0013.QXEXTEND0014.QXEXTEND0015", "QXEXTEND0013"},
    {13, "QXEXTEND0016.QXEXTEND0017.QXEXTEND0018", "QXEXTEND0016"},
}};

ItemPtr extensionAlreadyOwned(const std::string& target) {
  const auto& width = BakeryMapHooks::getInstance().mapWidth;
  // Without a width hook the size is -1, which is below every row, so nothing counts as owned.
  const int size = (width ? width() : 0) - 1;
  for (const ExtensionRow& row : EXTENSION_ROWS) {
    // With a width of 11 the size is 10: a condition for the row with 9 is met and gives
    // QXEXTEND0004, while a condition for the row with 11 gives null.
    if (size >= row.sizeAtLeast && target == row.target) return ItemDataManager::getInstance().findItemByCode(row.item);
  }
  return nullptr;
}

// The steps that count, at receipt, conditions whose goal may already be met; one per such
// condition, in condition order.
std::vector<BatchTaskPtr> preCheckSteps(const QuestVO& quest) {
  std::vector<BatchTaskPtr> steps;
  // Declared outside the loop because its value carries over from one map condition to the next.
  ItemPtr extension;
  for (const QuestCondPtr& cond : quest.conds()) {
    // The condition type is turned into text because the keys it is compared with are strings.
    const std::string type = std::to_string(cond->condType());
    if (type == QuestTargetKey::FRIEND_CNT) {
      steps.push_back(std::make_shared<UpdateFriendQuestStatusTask>(type));
    } else if (type == QuestTargetKey::INTERIOR_POINTS) {
      steps.push_back(std::make_shared<UpdateInteriorQuestStatusTask>());
    } else if (type == QuestTargetKey::RECIPE_LEVEL_UP) {
      // A target that is not a recipe gives a null group; the step is added all the same, which
      // keeps one step per condition.
      auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(cond->condTarget()));
      steps.push_back(std::make_shared<UpdateRecipeLevelStatusTask>(std::move(group)));
    } else if (type == QuestTargetKey::MAP_EXTENDED) {
      // A row that matches nothing keeps the extension of an earlier condition of the quest.
      if (ItemPtr owned = extensionAlreadyOwned(cond->condTarget())) extension = std::move(owned);
      steps.push_back(std::make_shared<UpdatePreExtendedQuestStatusTask>(extension));
    }
  }
  return steps;
}

// What clearing the tutorial's last quest refreshes once the quest batch is over.
class TutorialEndHudBatch : public BatchProcessManager {
 public:
  TutorialEndHudBatch() {
    addBatchProcess(std::make_shared<GetItemTask>());
    addBatchProcess(std::make_shared<UpdateRightTopUITask>());
    addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  }
};

}  // namespace

// The quest must not be null, since its conditions are read while the batch is built. The map's
// width and the recipes are looked up at that moment too, not when the steps run.
ReceiveQuestBatch::ReceiveQuestBatch(QuestPtr quest) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<ReceiveQuestTask>(quest));
  addBatchProcess(std::make_shared<UpdateQuestUITask>());
  addBatchProcess(std::make_shared<UpdateLeftBottomUITask>());
  // The pre-check steps stand after ReceiveQuestTask, so the quest is already received when they
  // count, and before the save, so their counts are stored with it.
  for (BatchTaskPtr& step : preCheckSteps(*quest)) addBatchProcess(std::move(step));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

// The pre-check steps have counted; counting again would add their amounts twice.
void ReceiveQuestBatch::batchAllComplete() {
  SoundPlayer::playSound("effect_sound_5.mp3");
  BatchProcessManager::batchAllComplete();
}

void ReceiveQuestTask::execute() {
  ADMobManager::getInstance().hideAdBanner();
  QuestDataManager::getInstance().changeStatusQuest(quest_->code(), QuestState::RECEIVED);
  // The flag is set as soon as the scene is queued, so receiving the quest again doesn't play the
  // opening twice.
  if (!quest_->isOpeningPlayed() && !quest_->openingScript().empty()) {
    quest_->setIsOpeningPlayed(true);
    queue(GameSysActionConstants::PLAY_NOVEL, {quest_->openingScript()});
  }
  queue(GameSysActionConstants::CHECK_INDICATION, {});
  // Queued directly and not through queuePopup because this popup also carries a key. It comes
  // after the opening scene and before the help popups.
  queue(GameSysActionConstants::SHOW_POPUP,
        {DisplayObjectPtr(std::make_shared<QuestPopup>(quest_)), PopupKeyConst::QUEST_POPUP});
  for (const QuestCondPtr& cond : quest_->conds()) {
    if (!cond->helpImg().empty()) queuePopup(std::make_shared<HelpMsgPopup>(cond));
  }
  batchParam()->set(P::RESULT, true);
  finishBatch();
}

// The tutorial state is noted while the batch is built, before ClearTutorialTask can change it;
// batchAllComplete compares against it.
ClearCurrentQuestBatch::ClearCurrentQuestBatch(QuestPtr quest) : wasTutorialComplete_(tutorialComplete()) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<ClearQuestTask>(quest));
  addBatchProcess(std::make_shared<ClearTutorialTask>(quest));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  // Follows ClearQuestTask, which may have queued the closing scene, so the clear popup lands
  // behind that scene in the queue.
  addBatchProcess(std::make_shared<NextQuestTask>(quest));
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftBottomUITask>());
  addBatchProcess(std::make_shared<UpdateQuestUITask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

void ClearCurrentQuestBatch::batchAllComplete() {
  // Old hints are cleared before invokeQuests and checked again after it, so the new hints match
  // the quests that are now active.
  IndicationHelper::getInstance().clearIndications();
  QuestDataManager::getInstance().invokeQuests();
  RootUI::getInstance().checkIndication();
  // The map's hook may be unset, in which case this check is skipped.
  if (const auto& checkMap = ActionQueueHooks::getInstance().checkMapIndication) checkMap();
  // True just for the batch in which the tutorial ended: from false to true starts the extra
  // refresh, while a tutorial that was complete beforehand does not.
  if (!wasTutorialComplete_ && tutorialComplete())
    std::make_shared<TutorialEndHudBatch>()->startBatch(std::make_shared<BatchParam>());
  BatchProcessManager::batchAllComplete();
}

void ClearQuestTask::execute() {
  QuestDataManager::getInstance().changeStatusQuest(quest_->code(), QuestState::CLEARED);
  if (!quest_->closingScript().empty()) queue(GameSysActionConstants::PLAY_NOVEL, {quest_->closingScript()});
  // Every reward the screens show is given; a furniture piece goes to the stash.
  const BatchParamPtr param = batchParam();
  // Put into the shared parameters for GetItemTask, which stands later in the same batch.
  ItemGains::set(*param, quest_->rewards());
  param->set(P::RESULT, true);
  finishBatch();
}

void ClearTutorialTask::execute() {
  // Both conditions are needed: an earlier tutorial quest, or the last quest of another line,
  // leaves the tutorial state alone.
  if (quest_->isTutorial() && quest_->isEnd()) UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  finishBatch();
}

void NextQuestTask::execute() {
  // A missing "result" counts as success here, so just an explicit false holds the popup back.
  if (batchParam()->getOr(P::RESULT, true)) queuePopup(std::make_shared<QuestClearPopup>(quest_));
  finishBatch();
}

ClearQuestImmediatelyBatch::ClearQuestImmediatelyBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  // The payment precedes ClearCondImmediatelyTask, which leaves the condition alone when "result"
  // is false.
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<ClearCondImmediatelyTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateQuestUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void ClearCondImmediatelyTask::execute() {
  const BatchParamPtr param = batchParam();
  const QuestCondPtr cond = param->get<QuestCondVO>(P::QUEST_COND);
  if (param->getOr(P::RESULT, true) && cond) {
    cond->setIsClearedWithCash(true);
    // Marks the quest data as changed, because the condition was altered directly and not through
    // the manager.
    QuestDataManager::getInstance().setHasChanged(true);
  }
  finishBatch();
}

}  // namespace velku
