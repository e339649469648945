#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/constants/QuestState.h"
#include "data/vo/AbstractValueObject.h"
#include "data/vo/HelpIndicatorVO.h"
#include "data/vo/ItemVO.h"

namespace velku {

class ScenarioVO;
class UserVO;

// One condition of a quest, a row of "questCond.json": a type, a target and a goal. The value
// is capped at the goal and reaching it clears the condition.
class QuestCondVO : public AbstractValueObject {
 public:
  explicit QuestCondVO(nlohmann::json raw);

  std::shared_ptr<QuestCondVO> clone() const { return std::make_shared<QuestCondVO>(rawData()); }

  std::string code() const override { return code_; }
  const std::string& questCode() const { return questCode_; }
  const std::string& desc() const { return desc_; }
  const std::string& iconImg() const { return iconImg_; }
  const std::string& helpImg() const { return helpImg_; }
  // Cash price of clearing at once; -1 when it cannot be bought.
  int cashClearCost() const { return cashClearCost_; }
  const std::string& quickLink() const { return quickLink_; }
  int condType() const { return condType_; }
  const std::string& condTarget() const { return condTarget_; }
  int compValue() const { return compValue_; }

  // Friend visits, help and boxes count as cleared from the start.
  bool isCleared();
  // Clears (or un-marks) the condition; either way the value becomes the goal.
  void setIsClearedWithCash(bool cleared);
  int currentValue() const { return cleared_ ? compValue_ : currentValue_; }
  void setCurrentValue(int value);
  // None for types that no event can match.
  const std::optional<std::string>& targetKey();

 private:
  bool isAlwaysCleared() const;

  std::string code_;
  std::string questCode_;
  std::string desc_;
  std::string iconImg_;
  std::string helpImg_;
  int cashClearCost_;
  std::string quickLink_;
  int condType_;
  std::string condTarget_;
  int compValue_;
  int currentValue_ = 0;
  bool cleared_ = false;
  std::optional<std::string> targetKey_;
};

using QuestCondPtr = std::shared_ptr<QuestCondVO>;
using HelpIndicatorPtr = std::shared_ptr<const HelpIndicatorVO>;

// One quest, a row of "subQuest.json", with its conditions, rewards and tutorial indications.
class QuestVO : public AbstractValueObject {
 public:
  // Build through QuestVOFactory, which checks the row first.
  explicit QuestVO(nlohmann::json raw);

  std::string code() const override { return code_; }
  int questNum() const { return questNum_; }
  const std::string& scenarioCode() const { return scenarioCode_; }
  const std::string& title() const { return title_; }
  const std::string& desc() const { return desc_; }
  const std::string& clearMsg() const { return clearMsg_; }
  const std::string& clearStandingCharacter() const { return clearStandingCharacter_; }
  const std::string& descStandingCharacter() const { return descStandingCharacter_; }
  const std::string& questIcon() const { return questIcon_; }
  const std::string& npcCode() const { return npcCode_; }
  const std::string& openingScript() const { return openingScript_; }
  const std::string& closingScript() const { return closingScript_; }
  const std::vector<ItemPtr>& rewards() const { return rewards_; }
  int triggerLv() const { return triggerLv_; }
  bool isTutorial() const { return isTutorial_; }
  bool isStory() const { return isStory_; }
  bool isFriend() const { return isFriend_; }
  bool isEnd() const { return isEnd_; }
  bool isEndOfAll() const { return isEndOfAll_; }

  std::vector<QuestCondPtr>& conds() { return conds_; }
  const std::vector<QuestCondPtr>& conds() const { return conds_; }
  std::vector<HelpIndicatorPtr>& indications() { return indications_; }
  ScenarioVO* scenario() const { return scenario_; }
  void setScenario(ScenarioVO* scenario) { scenario_ = scenario; }

  const std::string& state() const { return state_; }
  // Stores the state and runs its side effect, also when it does not change.
  void setState(const std::string& state);

  bool isNew() const { return isNew_; }
  void setIsNew(bool on) { isNew_ = on; }
  bool isProgressed() const { return isProgressed_; }
  void setIsProgressed(bool on) { isProgressed_ = on; }
  bool isComplete() const { return isComplete_; }
  void setIsComplete(bool on) { isComplete_ = on; }
  bool isOpeningPlayed() const { return isOpeningPlayed_; }
  void setIsOpeningPlayed(bool on) { isOpeningPlayed_ = on; }

  bool isCleared() const;
  bool isTriggered() const { return state_ == QuestState::NOT_RECEIVED; }
  // A received quest whose conditions are all cleared becomes complete; otherwise the
  // progressed mark follows the sum of the values.
  void update() override;

  // The quest's entry of the "quest" slot.
  virtual nlohmann::json saveData() const;
  // Whether an entry can be restored onto this quest: an object whose "conds", when present,
  // is a list of at most one {"cv": number} per condition.
  virtual bool canRestore(const nlohmann::json& entry) const;
  // Restores a checked entry; returns false when the quest must stay out of the ongoing list.
  virtual bool setSaveData(const nlohmann::json& entry);

 private:
  std::string code_;
  int questNum_;
  std::string scenarioCode_;
  std::string title_;
  std::string desc_;
  std::string clearMsg_;
  std::string clearStandingCharacter_;
  std::string descStandingCharacter_;
  std::string questIcon_;
  std::string npcCode_;
  std::string openingScript_;
  std::string closingScript_;
  std::vector<ItemPtr> rewards_;
  int triggerLv_;
  bool isTutorial_;
  bool isStory_;
  bool isFriend_;
  bool isEnd_;
  bool isEndOfAll_;

  std::vector<QuestCondPtr> conds_;
  std::vector<HelpIndicatorPtr> indications_;
  ScenarioVO* scenario_ = nullptr;
  std::string state_ = QuestState::NOT_RECEIVED;
  bool isNew_ = false;
  bool isProgressed_ = false;
  bool isComplete_ = false;
  bool isOpeningPlayed_ = false;
  int progressBaseline_ = 0;
};

using QuestPtr = std::shared_ptr<QuestVO>;

// A quest done with a friend; its entry carries the friend's user id.
class FriendQuestVO : public QuestVO {
 public:
  using QuestVO::QuestVO;

  const std::shared_ptr<UserVO>& friendRecord() const { return friend_; }
  void setFriendRecord(std::shared_ptr<UserVO> record) { friend_ = std::move(record); }

  nlohmann::json saveData() const override;
  bool canRestore(const nlohmann::json& entry) const override;
  // Also finds the friend by "uid"; without one the quest is not restored.
  bool setSaveData(const nlohmann::json& entry) override;

 private:
  std::shared_ptr<UserVO> friend_;
};

class QuestVOFactory {
 public:
  // A friend quest when "isFriend" is 1, else a quest; nullptr (and a log line) for a row that
  // names an unknown reward or lacks a picture field.
  static QuestPtr makeQuestVO(const nlohmann::json& row);
};

}  // namespace velku
