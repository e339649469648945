#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/QuestDataManager.h"
#include "data/vo/QuestVO.h"

namespace velku::test {

// The shipped quest MQ1_1, received, with one condition of each given type, target and goal,
// each counted from 0.
struct CountedCondition {
  std::string type;
  std::string target;
  int goal = 100;
};

inline std::vector<QuestCondPtr> receiveQuestCounting(const std::vector<CountedCondition>& conditions) {
  auto& quests = QuestDataManager::getInstance();
  const QuestPtr quest = quests.findQuestByCode("MQ1_1");
  quest->conds().clear();
  for (const auto& each : conditions)
    quest->conds().push_back(std::make_shared<QuestCondVO>(nlohmann::json{{"Code", "C" + each.type}, {"TargetSubCode", "MQ1_1"},
                                                                          {"Cond_type", std::stoi(each.type)},
                                                                          {"Cond_target", each.target}, {"Cond_value", each.goal}}));
  quests.setOngoingQuestData({{"data", {{{"code", "MQ1_1"}, {"state", "1"}}}}});
  return quest->conds();
}

// The same with one condition of each given type, without a target, to a goal of 100.
inline std::vector<QuestCondPtr> receiveQuestCounting(const std::vector<std::string>& types) {
  std::vector<CountedCondition> conditions;
  for (const auto& type : types) conditions.push_back({type, ""});
  return receiveQuestCounting(conditions);
}

// The same with a single condition.
inline QuestCondPtr receiveQuestCondition(const std::string& type, const std::string& target = "", int goal = 100) {
  return receiveQuestCounting(std::vector<CountedCondition>{{type, target, goal}}).front();
}

}  // namespace velku::test
