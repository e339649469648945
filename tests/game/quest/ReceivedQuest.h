#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/QuestDataManager.h"
#include "data/vo/QuestVO.h"

namespace velku::test {

// The shipped quest MQ1_1, received, with one condition of each given type (no target, a goal of
// 100), each counted from 0.
inline std::vector<QuestCondPtr> receiveQuestCounting(const std::vector<std::string>& types) {
  auto& quests = QuestDataManager::getInstance();
  const QuestPtr quest = quests.findQuestByCode("MQ1_1");
  quest->conds().clear();
  for (const auto& type : types)
    quest->conds().push_back(std::make_shared<QuestCondVO>(nlohmann::json{{"Code", "C" + type}, {"TargetSubCode", "MQ1_1"},
                                                                          {"Cond_type", std::stoi(type)}, {"Cond_target", ""},
                                                                          {"Cond_value", 100}}));
  quests.setOngoingQuestData({{"data", {{{"code", "MQ1_1"}, {"state", "1"}}}}});
  return quest->conds();
}

}  // namespace velku::test
