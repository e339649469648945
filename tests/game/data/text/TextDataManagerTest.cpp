/*
 * Exercises the text table that turns a code such as "#DAILY_MSG_000002" into display text with
 * its placeholders filled. The fixture loads a small table into the shared manager before each
 * test, and the tests then look texts up, load further tables over it or offer input that must be
 * refused. Lookups after a later load show which earlier entries survive.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "data/TextDataManager.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

class TextDataManagerTest : public test::CleanStateTest {
 protected:
  void SetUp() override {
    // The base set-up runs first so that this table goes in after the base has prepared its state,
    // not before.
    test::CleanStateTest::SetUp();
    texts().loadTable(nlohmann::json::parse(R"json({"Data": [
      {"code": "#UPGRADE_MSG_000005", "text": "{1}의 빵 연구를 도왔습니다! ( 하트 + 1 )"},
      {"code": "#DAILY_MSG_000002", "text": "{1}일차 방문 보상입니다."},
      {"code": "#UPGRADE_MSG_000011", "text": "{1}의 업그레이드가 가능합니다."},
      {"code": "#TWICE", "text": "{1} and {1}, {2}"},
      {"code": "#SYS_MSG_000003", "text": "다른 기기에서 로그인 중 입니다.\n로그 아웃을 하세요."}
    ]})json"));
  }
  static TextDataManager& texts() { return TextDataManager::getInstance(); }
};

// One parameter replaces one occurrence: "{1} and {1}, {2}" with a and b gives "a and {1}, b". A
// parameter without a placeholder, here {9}, is ignored, a number is written as its digits, and a
// lookup without parameters leaves {1} in the text.
TEST_F(TextDataManagerTest, FillsEachPlaceholderOnce) {
  EXPECT_EQ(texts().getText("#UPGRADE_MSG_000005", {{"{1}", "민지"}}), "민지의 빵 연구를 도왔습니다! ( 하트 + 1 )");
  EXPECT_EQ(texts().getText("#DAILY_MSG_000002", {{"{1}", 3}}), "3일차 방문 보상입니다.");
  EXPECT_EQ(texts().getText("#TWICE", {{"{1}", "a"}, {"{2}", "b"}, {"{9}", "unused"}}), "a and {1}, b");
  EXPECT_EQ(texts().getText("#UPGRADE_MSG_000011"), "{1}의 업그레이드가 가능합니다.");
  EXPECT_EQ(texts().getText("#SYS_MSG_000003"), "다른 기기에서 로그인 중 입니다.\n로그 아웃을 하세요.");
}

TEST_F(TextDataManagerTest, MissingKeyGivesEmptyTextWithOrWithoutParams) {
  EXPECT_EQ(texts().getText("#NO_SUCH_KEY"), "");
  EXPECT_EQ(texts().getText("#NO_SUCH_KEY", {{"{1}", "x"}}), "");
}

// Loading merges instead of replacing: #UPGRADE_MSG_000011 is still found afterwards. A row whose
// text is the number 5 or that has no code is passed over without failing the load, so the good
// row behind them still arrives.
TEST_F(TextDataManagerTest, LaterTableOverridesEarlierKeysAndBadRowsAreSkipped) {
  EXPECT_TRUE(texts().loadTable(nlohmann::json::parse(R"json({"Data": [
    {"code": "#DAILY_MSG_000002", "text": "replaced"},
    {"code": "#NUMBER_TEXT", "text": 5},
    {"text": "no code"},
    {"code": "#AFTER_BAD_ROWS", "text": "kept"}
  ]})json")));
  EXPECT_EQ(texts().getText("#DAILY_MSG_000002"), "replaced");
  EXPECT_EQ(texts().getText("#NUMBER_TEXT"), "");
  EXPECT_EQ(texts().getText("#AFTER_BAD_ROWS"), "kept");
  EXPECT_EQ(texts().getText("#UPGRADE_MSG_000011"), "{1}의 업그레이드가 가능합니다.");
}

TEST_F(TextDataManagerTest, LoadsAFileAndRefusesWhatIsNotATextTable) {
  test::TempFolder folder;
  const auto good = folder.path() / "TextData.json";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before loadFile reads it.
  std::ofstream(good) << R"json({"Data": [{"code": "#UNIT_000001", "text": "시간"}]})json";
  const auto broken = folder.path() / "Broken.json";
  std::ofstream(broken) << R"json({"Data": [)json";

  EXPECT_TRUE(texts().loadFile(good));
  EXPECT_EQ(texts().getText("#UNIT_000001"), "시간");
  EXPECT_FALSE(texts().loadFile(broken));
  EXPECT_FALSE(texts().loadFile(folder.path() / "missing.json"));
  // The key is case-sensitive: "data" is not "Data", so the table is refused even though it is
  // valid JSON.
  EXPECT_FALSE(texts().loadTable(nlohmann::json::parse(R"json({"data": []})json")));
  // The three refused loads must not have disturbed what was loaded before them.
  EXPECT_EQ(texts().getText("#UNIT_000001"), "시간");
}

}  // namespace
}  // namespace velku
