/*
 * Drives the steps that tell a new player from a returning one and then open the bakery. The flag
 * tests feed GameConstants and read back what a single step made of it. The opening tests load the
 * item table and open the storage first, then start OpenNewUserBatch with a shop name in its
 * BatchParam. Results are read from three places that have to agree: the managers in memory, the
 * JSON of the save file and the events of the splash layer. The batch ends inside startBatch, so
 * no test here waits for it.
 */
#include <gtest/gtest.h>

#include "batch/startup/NewUserSteps.h"
#include "data/ItemDataManager.h"
#include "platform/display/DisplayEvent.h"
#include "view/splash/SplashLayers.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/DataLinkageManager.h"
#include "game/data/DataFixtures.h"
#include "game/startup/StepRunner.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

class NewUserTest : public SaveFileTest {};

TEST_F(NewUserTest, AStartIsANewPlayersExactlyWhenNoSaveFileWasRead) {
  for (const bool fileRead : {false, true}) {
    // The second pass expects NEW_USER to be false, so the true set by the first pass must not
    // carry over.
    GameConstants::resetForTests();
    GameConstants::LOCALFILE_EXIST = fileRead;
    EXPECT_TRUE(StepRun(std::make_shared<LoadUserIDTask>()).finished());
    EXPECT_EQ(GameConstants::NEW_USER, !fileRead);
  }
  // The loop's last pass leaves LOCALFILE_EXIST true and NEW_USER false; with a known player the
  // step ends at once, without asking for a name.
  EXPECT_TRUE(StepRun(std::make_shared<CheckUserOpenTask>()).finished());
}

TEST_F(NewUserTest, OpeningTheBakerySavesTheNameAndHandsOutTheStartingStock) {
  loadItemTable();
  DataLinkageManager::getInstance().init();
  setStock("MN00001", 7);
  setStock("MN00005", 3);
  setStock("IT00002", 11);

  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::SHOP_NAME, " 벨쿠 빵집 ");
  BatchParamPtr answered;
  std::make_shared<OpenNewUserBatch>()->startBatch(param, [&](BatchParamPtr p) { answered = p; });
  // The batch answers with the same object it was given, which is why RESULT can be read from
  // param.
  ASSERT_EQ(answered, param) << "done within the call";
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);

  EXPECT_EQ(UserDataManager::getInstance().user()->nickname(), " 벨쿠 빵집 ");
  EXPECT_EQ(jsonOf(saveFile())["nick"], " 벨쿠 빵집 ") << "the name exactly as given";

  // The gain is added to what was there: 7 + 100000 = 100007. Items that had no stock, such as
  // IT00001, end at the bare gain.
  EXPECT_EQ(stockOf("MN00001"), 100007);
  EXPECT_EQ(stockOf("MN00002"), 20);
  EXPECT_EQ(stockOf("MN00003"), 5000);
  EXPECT_EQ(stockOf("IT00001"), 200);
  const json expectedSaveData = {{"MN00001", 100007}, {"MN00002", 20},  {"MN00003", 5000},
                                 {"MN00005", 3},      {"IT00001", 200}, {"IT00002", 11}};
  EXPECT_EQ(ItemDataManager::getInstance().saveData(), expectedSaveData) << "zero gains record the present counts";
  EXPECT_EQ(jsonOf(saveFile())["item"], expectedSaveData) << "the stock is saved with the name";
}

// A save that lost its name asks for it again; the stock it already had is not paid again.
TEST_F(NewUserTest, TheStartingStockIsHandedOutOncePerSave) {
  loadItemTable();
  DataLinkageManager::getInstance().init();
  // Both rounds write to the same save. Paying again would leave 200000 of MN00001 and 400 of
  // IT00001.
  for (int naming = 0; naming < 2; ++naming) {
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::SHOP_NAME, "벨쿠");
    std::make_shared<OpenNewUserBatch>()->startBatch(param);
  }
  EXPECT_EQ(stockOf("MN00001"), 100000);
  EXPECT_EQ(stockOf("IT00001"), 200);
  EXPECT_EQ(jsonOf(saveFile())["starting_stock"], true);
}

TEST_F(NewUserTest, ThePageLoadingOverlayCoversTheOpening) {
  loadItemTable();
  DataLinkageManager::getInstance().init();
  std::vector<std::string> seen;
  auto record = [&](const std::string& what) {
    // The label is captured by value because record's parameter is gone when the event fires; seen
    // outlives the batch and is shared by both listeners.
    return [&seen, what](platform::Event& event) {
      const auto* shown = dynamic_cast<platform::DisplayObject*>(event.target());
      seen.push_back(what + " " + shown->name() + " gold " + std::to_string(stockOf("MN00001")));
    };
  };
  // Listeners go on before the start, since the overlay comes and goes within the startBatch call.
  platform::DisplayObjectContainer& uiRoot = SplashLayers::getInstance().uiRoot();
  uiRoot.addEventListener(platform::DisplayEvent::ADDED, record("on"));
  uiRoot.addEventListener(platform::DisplayEvent::REMOVED, record("off"));

  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::SHOP_NAME, std::string("빵집"));
  std::make_shared<OpenNewUserBatch>()->startBatch(param);
  // The count read at each event shows the order: the overlay is up before the stock is paid (0)
  // and leaves after it (100000).
  EXPECT_EQ(seen, (std::vector<std::string>{"on pageloading gold 0", "off pageloading gold 100000"}));
}

}  // namespace
}  // namespace velku::test
