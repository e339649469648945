/*
 * Two batch steps for the end of a quest change, one storing the ongoing quests and one refreshing
 * their display; both finish within execute().
 */
#include "batch/quest/QuestSharedSteps.h"

#include "data/LocalSlots.h"
#include "data/QuestDataManager.h"
#include "data/storage/SaveDataClassification.h"
#include "view/ui/RootUI.h"

namespace velku {

void SaveArchiveDataTask::execute() {
  const QuestDataManager& quests = QuestDataManager::getInstance();
  if (quests.hasChanged()) LocalSlots::save(SaveDataClassification::QUEST, quests.ongoingQuestData());
  finishBatch();
}

void UpdateQuestUITask::execute() {
  RootUI::getInstance().updateQuest();
  finishBatch();
}

}  // namespace velku
