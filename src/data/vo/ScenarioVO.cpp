/*
 * Walks a chapter's quests with a cursor: -1 before opening, then the index of the current quest,
 * and the list size once past the last. Whether the chapter is received or cleared is read from
 * its first and last quest, not from the cursor. Clear the current quest before calling
 * nextQuest(), since clearing acts on the quest under the cursor.
 */
#include "data/vo/ScenarioVO.h"

#include "data/constants/QuestState.h"
#include "data/vo/ValueConversion.h"

namespace velku {

ScenarioVO::ScenarioVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "MainCode")),
      title_(vo::readText(rawData(), "Title")),
      autoTrigger_(vo::readFlag(rawData(), "autoTrigger")),
      npc_(vo::readText(rawData(), "rewardCharacter")),
      isMainScenario_(vo::readFlag(rawData(), "isScenario")),
      isEvent_(vo::readFlag(rawData(), "isEvent")) {}

bool ScenarioVO::isReceived() const { return !quests_.empty() && quests_.front()->state() != QuestState::NOT_RECEIVED; }

bool ScenarioVO::isCleared() const { return !quests_.empty() && quests_.back()->state() == QuestState::CLEARED; }

QuestPtr ScenarioVO::currentQuest() const {
  if (cursor_ < 0 || cursor_ >= static_cast<int>(quests_.size()) || isCleared()) return nullptr;
  return quests_[cursor_];
}

QuestPtr ScenarioVO::prevQuest() const {
  if (cursor_ < 1 || cursor_ > static_cast<int>(quests_.size())) return nullptr;
  return quests_[cursor_ - 1];
}

void ScenarioVO::nextQuest() {
  // The cast matters: compared unsigned, a cursor of -1 would look larger than any size and never
  // advance.
  if (cursor_ < static_cast<int>(quests_.size())) ++cursor_;
}

void ScenarioVO::clearCurrentQuest() {
  const QuestPtr quest = currentQuest();
  if (quest && quest->state() == QuestState::COMPLETE && quest->isCleared()) quest->setState(QuestState::CLEARED);
}

void ScenarioVO::reset() {
  for (const QuestPtr& quest : quests_) quest->setState(QuestState::NOT_RECEIVED);
  cursor_ = -1;
}

}  // namespace velku
