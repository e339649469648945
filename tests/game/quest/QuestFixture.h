/*
 * Sets up the state quest tests start from: a save file holding an empty JSON object, then item,
 * decoration, bread and level tables read from the application directory. The managers are
 * singletons, so what a test loads or changes lives in them and not in the fixture object. Quest
 * tables come from a separate call, which lets a test build its own quest rows without them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/BatchProcessManager.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/QuestDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {

// The shipped catalogue and quest tables over an empty save file.
class QuestTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    put(saveFile(), "{}");
    DataLinkageManager::getInstance().init();
    ItemDataManager& items = ItemDataManager::getInstance();
    items.loadFromJson(shipped("assets/KO/json/ItemData.json"));
    items.loadDecoItemFromJson(shipped("assets/KO/json/DecoItemData.json"));
    items.loadBreadFromJson(shipped("package/BreadData.json"));
    LevelTableManager::getInstance().loadFromJson(shipped("package/LevelTable.json"));
  }

  static nlohmann::json shipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / relative);
    // parse throws on an unreadable or malformed file, so a test stops here and does not go on
    // with empty tables.
    return nlohmann::json::parse(in);
  }
  static void loadShippedQuests() {
    QuestDataManager& quests = QuestDataManager::getInstance();
    quests.loadScenarioFromJson(shipped("package/mainQuest.json"));
    quests.loadQuestsFromJson(shipped("package/subQuest.json"));
    quests.loadCondsFromJson(shipped("assets/KO/json/questCond.json"));
    quests.loadIndicationFromJson(shipped("package/indication.json"));
  }
  // Experience for exactly that level of the shipped table.
  static void setLevel(int level) {
    // Indexed by level, so setLevel(4) stores 169; level must stay within 0 to 6.
    static const int thresholds[] = {0, 0, 18, 72, 169, 380, 720};
    ItemDataManager::getInstance().findItemByCode("IT00002")->setCnt(thresholds[level]);
  }
  // An absent slot gives null JSON, which is how tests see that nothing was saved.
  nlohmann::json savedSlot(const std::string& slot) const { return jsonOf(saveFile()).value(slot, nlohmann::json()); }

  // Runs the steps as one batch; the parameter object afterwards.
  static BatchParamPtr run(BatchParamPtr param, std::initializer_list<BatchTaskPtr> steps) {
    auto batch = std::make_shared<BatchProcessManager>();
    for (const BatchTaskPtr& step : steps) batch->addBatchProcess(step);
    batch->startBatch(param);
    return param;
  }
};

}  // namespace velku::test
