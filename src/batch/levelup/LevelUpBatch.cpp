/*
 * Turns a change of level into notices, HUD updates, a save and an achievement.
 * LevelUpHandoff::handOver compares the level before the gain with the user's present one; if they
 * differ it queues the level-up popup first and then starts LevelUpBatch, whose first step may
 * queue the recipe popup behind it. Both popups go through the shared ActionQueue, so their order
 * is the order of these calls.
 */
#include "batch/levelup/LevelUpBatch.h"

#include <string>
#include <vector>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/ItemDataManager.h"
#include "data/ItemType.h"
#include "data/QuestDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/UserVO.h"
#include "service/AchievementManager.h"
#include "view/ui/levelup/BreadUnlockPopup.h"
#include "view/ui/levelup/LevelUpPopup.h"

namespace velku {

namespace {

void queuePopup(std::shared_ptr<platform::DisplayObject> popup) {
  ActionQueue::getInstance().pushAction(
      std::make_shared<GameAction>(GameSysActionConstants::SHOW_POPUP, GameAction::Params{std::move(popup)}));
}

// The limits are inclusive at the upper end: with 90 points before, a maximum of 120 now and a
// limit of 100, 90 < 100 <= 120 counts as crossed. With 100 points before, it does not, so the
// same recipe is not announced again for its points.
bool isAnnounced(const BreadGroupVO& recipe, const UserVO& user, int previousLevel) {
  const int level = user.level();
  const bool decoCrossed = user.prevDecoPts() < recipe.decoPtsLimit() && recipe.decoPtsLimit() <= user.maxDecoPts() &&
                           recipe.levelLimit() <= level;
  const bool levelReached =
      recipe.decoPtsLimit() <= user.maxDecoPts() && recipe.levelLimit() == level && previousLevel != level;
  return (decoCrossed || levelReached) && (recipe.cnt() > 0 || !recipe.unlockCost());
}

}  // namespace

void CheckBreadUnlockTask::execute() {
  // An absent "result" is not equal to false, so the check still runs in a batch that has reported
  // nothing.
  if (batchParam()->get<bool>(BatchParameterType::RESULT) == false) return finishBatch();
  const UserVO& user = *UserDataManager::getInstance().user();
  std::vector<std::shared_ptr<BreadGroupVO>> announced;
  for (const auto& recipe : ItemDataManager::getInstance().unlockedBread()) {
    if (isAnnounced(*recipe, user, previousLevel_)) announced.push_back(recipe);
  }
  if (!announced.empty()) queuePopup(std::make_shared<BreadUnlockPopup>(announced));
  finishBatch();
}

LevelUpBatch::LevelUpBatch(int previousLevel) {
  addBatchProcess(std::make_shared<CheckBreadUnlockTask>(previousLevel));
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<PushPackageItemTask>(PackageRecommendKeyConst::LEVEL_UP, 1));
}

void LevelUpBatch::batchAllComplete() {
  QuestDataManager::getInstance().invokeQuests();
  BatchProcessManager::batchAllComplete();
}

// The caller must read previousLevel before it adds the experience, because the present level is
// read here and equal values take the short path.
void LevelUpHandoff::handOver(int previousLevel, const std::function<void()>& finish) {
  const int level = UserDataManager::getInstance().level();
  if (level == previousLevel) {
    ItemDataManager::getInstance().saveItemData();
    if (finish) finish();
    return;
  }
  queuePopup(std::make_shared<LevelUpPopup>());
  std::make_shared<LevelUpBatch>(previousLevel)->startBatch(std::make_shared<BatchParam>(), [finish, level](BatchParamPtr) {
    ItemDataManager::getInstance().saveItemData();
    if (finish) finish();
    const AchievementManager& achievements = AchievementManager::getInstance();
    achievements.achievementUnlock(achievements.getAchievementCode(std::to_string(level)));
  });
}

}  // namespace velku
