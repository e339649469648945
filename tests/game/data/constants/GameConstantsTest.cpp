/*
 * Tests the game-wide constants, the paths and links built from them, and the way an error record
 * travels in a batch parameter. Many of these values are static and can be changed by a test, so
 * the fixture puts them back afterwards. Paths and host addresses are worked out when asked for,
 * which lets a test change the language or a setting and see the result at once.
 */
#include <gtest/gtest.h>

#include "batch/BatchParam.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/PathManager.h"
#include "platform/core/Settings.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

class GameConstantsTest : public test::CleanStateTest {
 protected:
  // The values are static and outlive the test object, so a language or screen size left behind
  // would reach the next test in the same process.
  void TearDown() override {
    GameConstants::resetForTests();
    test::CleanStateTest::TearDown();
  }
};

TEST_F(GameConstantsTest, VersionTextAndNumber) {
  EXPECT_EQ(GameConstants::GAME_VERSION(), "1.2.10 r1");
  EXPECT_EQ(GameConstants::VERSION_NUM, 48);
}

TEST_F(GameConstantsTest, EmbeddedAssetPathFollowsLanguageCode) {
  EXPECT_EQ(PathManager::EMBEDED_ASSET_PATH(), "app:/assets/KO/");
  // The path is asked for again after the change, so it must not be kept from the first call.
  GameConstants::LANG_CODE = LanguageConstants::EN;
  EXPECT_EQ(PathManager::EMBEDED_ASSET_PATH(), "app:/assets/EN/");
}

TEST_F(GameConstantsTest, HostRootsAndStoreLinkAreSettingsEmptyByDefault) {
  EXPECT_EQ(PathManager::VELKU_WEB_SERVER(), "");
  EXPECT_EQ(PathManager::CDN_URL(), "");
  EXPECT_EQ(GameConstants::MARKET_LINK(), "");

  auto& settings = platform::Settings::getInstance();
  settings.set("web_server", "https://game.example/");
  settings.set("cdn_url", "https://cdn.example/");
  settings.set("market_link", "https://store.example/velku");
  EXPECT_EQ(PathManager::VELKU_WEB_SERVER(), "https://game.example/");
  EXPECT_EQ(PathManager::CDN_URL(), "https://cdn.example/");
  EXPECT_EQ(GameConstants::MARKET_LINK(), "https://store.example/velku");
  // The name of the environment variable is the setting's name in capitals behind the prefix
  // VELKU_.
  EXPECT_EQ(platform::Settings::environmentName("web_server"), "VELKU_WEB_SERVER");
}

TEST_F(GameConstantsTest, ResetRestoresStartValuesAndFlags) {
  // The values differ from the ones expected after the reset, so a field that the reset forgets
  // shows up below. The height fields are not changed, and must still hold their start values.
  GameConstants::SCREEN_WIDTH = 1280;
  GameConstants::GRID_WIDTH = 160;
  GameConstants::NEW_USER = true;
  GameConstants::FEVER_COMBO = 4;
  GameConstants::resetForTests();
  EXPECT_EQ(GameConstants::SCREEN_WIDTH, 800);
  EXPECT_EQ(GameConstants::SCREEN_HEIGHT, 480);
  EXPECT_EQ(GameConstants::GRID_WIDTH, 100);
  EXPECT_EQ(GameConstants::GRID_HEIGHT, 50);
  EXPECT_FALSE(GameConstants::NEW_USER);
  EXPECT_EQ(GameConstants::FEVER_COMBO, 0);
}

TEST_F(GameConstantsTest, ErrorRecordTravelsUnderTheErrorKey) {
  BatchParam param;
  param.set(BatchParameterType::RESULT, false);
  // The record is stored as a shared pointer next to a plain bool, and get() must be given the
  // stored class to find it again.
  param.set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, "MN00001"));

  auto error = param.get<GameErrorVO>(BatchParameterType::ERROR);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->code(), "ITM_ER_0001");
  EXPECT_EQ(error->desc(), "MN00001");
  // The description is optional and reads as an empty text when it is not given.
  EXPECT_EQ(GameErrorVO(GameErrorCode::CONNECTION_ERROR).desc(), "");
}

}  // namespace
}  // namespace velku
