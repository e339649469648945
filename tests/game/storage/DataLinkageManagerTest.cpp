/*
 * Checks that the manager finds its modules by type word, opens the save file on init and passes
 * on its modules' events. The save file is written before init, because init is what reads it.
 */
#include "data/event/GameDataEvent.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/SaveDataClassification.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

class DataLinkageManagerTest : public SaveFileTest {};

TEST_F(DataLinkageManagerTest, HandsOutTheModuleForEachTypeWord) {
  auto& manager = DataLinkageManager::getInstance();
  EXPECT_EQ(manager.findModule("local").get(), &manager.localModule());
  EXPECT_EQ(manager.findModule("server").get(), &manager.serverModule());
  // An unknown type word gives null, so callers with a word from elsewhere have to check the
  // result.
  EXPECT_EQ(manager.findModule("cloud"), nullptr);
}

TEST_F(DataLinkageManagerTest, InitOpensTheSaveFile) {
  put(saveFile(), R"({"config":{"bgm":1}})");
  DataLinkageManager::getInstance().init();
  EXPECT_TRUE(GameConstants::LOCALFILE_EXIST);
}

// The configuration step's way: listen on the manager, load without a callback, take the first event.
TEST_F(DataLinkageManagerTest, ForwardsTheModulesEvents) {
  put(saveFile(), R"({"config":{"bgm":1,"isContracted":1}})");
  auto& manager = DataLinkageManager::getInstance();
  manager.init();
  std::vector<json> seen;
  const auto id = manager.addEventListener(GameDataEvent::DATA_ACTION_SUCCESS, [&](platform::Event& e) {
    seen.push_back(static_cast<GameDataEvent&>(e).loadedData());
  });
  manager.findModule("local")->load(SaveDataClassification::CONFIG);
  manager.findModule("local")->save(SaveDataClassification::NICKNAME, "빵");
  // The manager is a singleton and the listener refers to the local seen, so it is removed before
  // the test ends.
  manager.removeEventListener(id);
  // A load reports the stored section and a save reports the value just written, in the order of
  // the calls.
  EXPECT_EQ(seen, (std::vector<json>{{{"bgm", 1}, {"isContracted", 1}}, "빵"}));
}

}  // namespace
}  // namespace velku::test
