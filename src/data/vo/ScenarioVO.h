#pragma once

#include <string>
#include <vector>

#include "data/vo/QuestVO.h"

namespace velku {

// A chapter of "mainQuest.json" and its quests in load order.
class ScenarioVO : public AbstractValueObject {
 public:
  explicit ScenarioVO(nlohmann::json raw);

  std::string code() const override { return code_; }
  const std::string& title() const { return title_; }
  bool autoTrigger() const { return autoTrigger_; }
  const std::string& npc() const { return npc_; }
  bool isMainScenario() const { return isMainScenario_; }
  bool isEvent() const { return isEvent_; }

  std::vector<QuestPtr>& quests() { return quests_; }
  bool isReceived() const;
  bool isCleared() const;
  // None until the chapter is opened, and once it is cleared.
  QuestPtr currentQuest() const;
  QuestPtr prevQuest() const;

  void openScenario() { cursor_ = 0; }
  void nextQuest();
  void clearCurrentQuest();
  void reset();

 private:
  std::string code_;
  std::string title_;
  bool autoTrigger_;
  std::string npc_;
  bool isMainScenario_;
  bool isEvent_;
  std::vector<QuestPtr> quests_;
  int cursor_ = -1;
};

using ScenarioPtr = std::shared_ptr<ScenarioVO>;

}  // namespace velku
