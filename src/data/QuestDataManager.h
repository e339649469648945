#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/quests/QuestUpdater.h"
#include "data/vo/QuestVO.h"
#include "data/vo/ScenarioVO.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// The quest system: the chapters, quests, conditions and indications of the four definition
// tables, the quests in play, which quests are offered next (the trigger pass), progress counting
// through the registered updaters, and the "quest" save slot.
class QuestDataManager : public platform::Singleton<QuestDataManager>, public platform::EventDispatcher {
 public:
  static constexpr const char* SLOT = "quest";

  // Loaders, in this order, after the item catalogue (rewards copy catalogue items).
  void loadScenarioFromJson(const nlohmann::json& rows);
  void loadQuestsFromJson(const nlohmann::json& rows);
  void loadCondsFromJson(const nlohmann::json& rows);
  void loadIndicationFromJson(const nlohmann::json& rows);
  // Forgets every definition, for a table that could not be read.
  void clearDefinitions();

  const std::vector<ScenarioPtr>& scenarios() const { return scenarios_; }
  QuestPtr findQuestByCode(const std::string& code) const;
  // The code under that quest number, or "".
  std::string findStoryQuestAtIdx(int number) const;
  const std::vector<QuestPtr>& ongoingQuests() const { return ongoingQuests_; }
  std::shared_ptr<FriendQuestVO> findOngoingFriendQuest() const;
  int lastNormalIndex() const { return lastNormalIndex_; }
  int lastStoryIndex() const { return lastStoryIndex_; }
  // True while the player record says the tutorial is not complete.
  bool isTutorial() const;
  bool hasChanged() const { return hasChanged_; }
  void setHasChanged(bool changed) { hasChanged_ = changed; }

  // The "quest" slot: the two cursors and an entry per ongoing quest.
  nlohmann::json ongoingQuestData() const;
  // Restores the slot; a malformed entry is skipped with a log line, the cursors are always read.
  void setOngoingQuestData(const nlohmann::json& record);

  // Drops cleared quests, offers the next ones, redraws the indications and the quest list.
  void invokeQuests();
  void invokeNormalQuests(int limit = 2);
  void invokeStoryQuests();
  void removeQuests();
  void changeStatusQuest(const std::string& code, const std::string& state);
  void rejectQuest(const std::string& code);
  void update();

  void clearQuestUpdater() { updaters_.clear(); }
  void addQuestUpdater(const std::string& condType, QuestUpdaterPtr updater);
  // The condition types that have an updater, in text order.
  std::vector<std::string> questUpdaterTypes() const;
  // Counts the received quests' conditions with the registered updaters; saves on a change.
  void updateProcessStatus();
  // Counts the decoration-point conditions against the bakery's points as they are now; called
  // whenever the points may have changed, so a quest already past its goal completes.
  void countDecorationPoints();
  std::vector<RecipeCheck> checkRecipe() const;
  void pushQuestClearCheckToQueue() {}
  void reserveFriendQuestPush() {}

  // "normal N story M" (the cursors), then a line "CODE:STATE" per ongoing quest.
  std::string describe() const;

 private:
  friend class platform::Singleton<QuestDataManager>;
  QuestDataManager() = default;

  QuestPtr questAt(int number) const;
  void trigger(const QuestPtr& quest);
  void updateQuestList() const;

  std::vector<ScenarioPtr> scenarios_;
  std::map<std::string, ScenarioPtr> scenarioByCode_;
  std::map<std::string, QuestPtr> questByCode_;
  std::map<int, std::string> codeByNumber_;
  int highestNormalNumber_ = 0;
  int highestStoryNumber_ = 0;
  std::vector<QuestPtr> ongoingQuests_;
  std::map<std::string, QuestUpdaterPtr> updaters_;
  bool hasChanged_ = false;
  int lastNormalIndex_ = 0;
  int lastStoryIndex_ = 0;
};

}  // namespace velku
