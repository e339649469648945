/*
 * Checks what is derived from a player's stock and level table: level, experience ratio,
 * decoration points, furniture limits and title, and also how the player record is saved and
 * restored. Experience is simply the count of item IT00002, so the tests set a level by setting
 * that stock. The fixture loads the real level table of the app, which ties many expected numbers
 * to that file.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "data/BakeryMapHooks.h"
#include "data/LevelTableManager.h"
#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/UserTitleDataManager.h"
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

// A missing or broken file makes parse() throw, so the tests stop in SetUp() and do not run on an
// empty table.
json shippedLevelTable() {
  std::ifstream in(std::string(VELKU_APP_DIR) + "/package/LevelTable.json");
  return json::parse(in);
}

class PlayerRecord : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    test::loadItemTable({{"Extension", {{{"code", "QXEXTEND0001"}, {"name", "확장 8"}, {"stand", 6}, {"chair", 1}},
                                        {{"code", "QXEXTEND0002"}, {"name", "확장 9"}, {"stand", 6}}}}});
    levels().loadFromJson(shippedLevelTable());
  }
  // Needs UserDataManager to hold a user already, since the pointer is not checked.
  UserVO& user() { return *UserDataManager::getInstance().user(); }
  LevelTableManager& levels() { return LevelTableManager::getInstance(); }
};

TEST_F(PlayerRecord, LevelFromExperience) {
  struct Case {
    int exp, level;
    double ratio;
  };
  // The ratio covers the current level only. Level 2 runs from 18 to 72, so 71 gives (71 - 18) /
  // 54 = 53/54. At level 40 nothing is left to reach, and the ratio stays at 1.
  const Case cases[] = {{0, 1, 0.0},           {17, 1, 17.0 / 18}, {18, 2, 0.0},  {71, 2, 53.0 / 54},
                        {180568, 39, 9475.0 / 9476}, {180569, 40, 1.0}, {999999, 40, 1.0}};
  for (const Case& c : cases) {
    test::setStock("IT00002", c.exp);
    EXPECT_EQ(user().level(), c.level) << c.exp;
    EXPECT_DOUBLE_EQ(user().leftExpRatio(), c.ratio) << c.exp;
  }
  EXPECT_EQ(levels().maxExpForPrevLevel(0), 0);
  EXPECT_EQ(levels().maxExpForCurrentLevel(0), 18);
  // At the top level no next threshold exists, so this gives 0, while the previous one stays at
  // the last threshold. Callers that subtract the two must treat that level apart.
  EXPECT_EQ(levels().maxExpForCurrentLevel(180569), 0);
  EXPECT_EQ(levels().maxExpForPrevLevel(180569), 180569);
}

TEST_F(PlayerRecord, DecorationCapsFollowTheLevel) {
  test::setStock("IT00002", 0);
  EXPECT_EQ(levels().maxDecoPts(user()), 10);
  test::setStock("IT00002", 180569);
  EXPECT_EQ(levels().maxDecoPts(user()), 2310);
  // The map reports the raw sum through this hook; decoPts() cuts it down to the cap of the level.
  BakeryMapHooks::getInstance().decoPtsSum = [] { return 5000; };
  EXPECT_EQ(user().decoPts(), 2310);
}

TEST_F(PlayerRecord, FurnitureLimitsAreCappedAtTen) {
  EXPECT_EQ(user().getLimitSum("stand"), 2);
  // The -1 is no ban on the item: the checks below still allow one casher.
  EXPECT_EQ(user().getLimitSum("casher"), -1);
  test::setStock("QXEXTEND0001", 1);
  test::setStock("QXEXTEND0002", 1);
  // Brings the furniture limits up to date with the extensions now in stock.
  user().updateExtensionFurnitureLimit();
  EXPECT_EQ(user().getLimitSum("stand"), 10);  // 2 + 12, capped
  EXPECT_EQ(user().getLimitSum("chair"), 2);

  EXPECT_TRUE(levels().isFurnitureUnderLimit(user(), "casher", 0));
  EXPECT_FALSE(levels().isFurnitureUnderLimit(user(), "casher", 1));
  // The third argument is the number already placed and must be below the limit, so with a limit
  // of 2 a second chair fits and a third does not.
  EXPECT_TRUE(levels().isFurnitureUnderLimit(user(), "chair", 1));
  EXPECT_FALSE(levels().isFurnitureUnderLimit(user(), "chair", 2));
  EXPECT_TRUE(levels().isFurnitureUnderLimit(user(), "deco", 500));
}

TEST_F(PlayerRecord, FurnitureCapsPerLevel) {
  EXPECT_EQ(levels().getMaxFurniture(1, "oven"), 1);
  EXPECT_EQ(levels().getMaxFurniture(2, "oven"), 2);
  EXPECT_EQ(levels().getMaxFurniture(3, "table"), 3);
  EXPECT_EQ(levels().nextLimitExtendLevel(1, "oven"), 2);
  // No later level raises this cap, hence -1 and not a level.
  EXPECT_EQ(levels().nextLimitExtendLevel(1, "casher"), -1);
  // A kind that the row does not list is unlimited, given as the largest int.
  EXPECT_EQ(MaxFurnitureDataVO(json{{"oven", 1}}).getMaxFurnitureNumFor("table"), 2147483647);
}

TEST_F(PlayerRecord, BestDecorationPointsOnlyRiseAndSave) {
  user().setMaxDecoPts(30);
  EXPECT_EQ(LocalSlots::load("userData")["maxDeco"], 30);
  // Empties the slot so that a write by the next call would show. 20 is below the best value of 30
  // and must neither replace it nor save.
  LocalSlots::save("userData", nullptr);
  user().setMaxDecoPts(20);
  EXPECT_EQ(user().maxDecoPts(), 30);
  EXPECT_TRUE(LocalSlots::load("userData").is_null());
}

TEST_F(PlayerRecord, UserDataSlotRestore) {
  test::loadItemTable({{"Costumes", {{{"code", "QXCOTM0000"}, {"isOpen", 1}}, {{"code", "QXCOTM0003"}, {"isOpen", 1}}}}});
  UserDataManager& users = UserDataManager::getInstance();
  users.setSaveData({{"cloth", "QXCOTM0003"}, {"maxDeco", 45}, {"nick", "ignored"}});
  EXPECT_EQ(ItemDataManager::getInstance().wearingCloth()->code(), "QXCOTM0003");
  EXPECT_EQ(user().maxDecoPts(), 45);
  EXPECT_EQ(user().nickname(), "");
  // A costume that is not in the catalogue leaves the worn one in place.
  users.setSaveData({{"cloth", "QXCOTM0404"}});
  EXPECT_EQ(ItemDataManager::getInstance().wearingCloth()->code(), "QXCOTM0003");
  users.setSaveData("garbage");
  EXPECT_EQ(user().maxDecoPts(), 45);
  EXPECT_EQ(users.saveData(), (json{{"cloth", "QXCOTM0003"}, {"maxDeco", 45}, {"nick", ""}}));
}

TEST_F(PlayerRecord, Titles) {
  UserTitleDataManager& titles = UserTitleDataManager::getInstance();
  titles.loadFromJson({{"Data", {{{"level", 1}, {"title", "오늘 갓 오픈한 빵집"}}, {{"level", 2}, {"title", "아직 서툰 게 많은 빵집"}}}}});
  test::setStock("IT00002", 0);
  EXPECT_EQ(titles.getCurrentTitle(user()), "오늘 갓 오픈한 빵집");
  // 5000 experience is far past level 2, the last level with a title here, so the last title has
  // to carry on.
  test::setStock("IT00002", 5000);
  EXPECT_EQ(titles.getCurrentTitle(user()), "아직 서툰 게 많은 빵집");
}

}  // namespace
}  // namespace velku
