/*
 * Runs short scripts with the game's own commands, give and print slot, and compares the item
 * stock, the save file and the host's log with what is expected. The fixture loads the game data
 * and registers the commands before a test reads its script. Bad arguments show up when a script
 * is parsed, while gifts that the catalogue or the stock limit rules out fail only when it runs.
 */
#include "GameScriptCommands.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/ItemDataManager.h"
#include "data/vo/ItemVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "support/RecordingScriptHost.h"

namespace velku {
namespace {

using platform::ScriptRunner;

class GameScriptCommandsTest : public test::GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // A failed assertion here ends the set-up, and the test body is then not run.
    ASSERT_TRUE(loadGameData());
    GameScriptCommands::addTo(platform::ScriptCommands::getInstance());
  }
  std::string saveText() const {
    std::ifstream in(saveFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Needs a code that the catalogue holds, since the found item is dereferenced directly.
  static int stockOf(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code)->cnt(); }
  // The save once the frame's writes are done.
  nlohmann::json save() {
    test::finishFrame();
    // With exceptions off, a file that is not JSON gives a discarded value instead of throwing.
    return nlohmann::json::parse(saveText(), nullptr, false);
  }

  test::RecordingHost host;
};

TEST_F(GameScriptCommandsTest, GiveAddsToTheStockAndSavesTheItemSlot) {
  const int before = stockOf("MN00001");
  const ScriptRunner runner = test::runScript("give MN00001 500\ngive IT00001 0\nprint slot item\nprint slot nothing\n", host);
  ASSERT_EQ(runner.status(), ScriptRunner::Status::Finished) << runner.failure();
  EXPECT_EQ(stockOf("MN00001"), before + 500);
  EXPECT_EQ(save()["item"]["MN00001"], before + 500);
  // Only the two prints reach the host's log; the gifts, the one of 0 included, add no entry.
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[0], "print slot item " + ItemDataManager::getInstance().saveData().dump());
  EXPECT_EQ(host.log[1], "print slot nothing null");
}

TEST_F(GameScriptCommandsTest, AGiftThatCannotBeMadeFailsAndWritesNothing) {
  // Leaves room for just 647 more below 2147483647, so the last case would pass the limit.
  test::runScript("give MN00001 2147483000\n", host);
  test::finishFrame();
  const std::string saved = saveText();
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"give MN99999 1\n", "line 1: give: no item \"MN99999\" in the catalogue"},
      {"give QXQUEST0001 1\n", "line 1: give: no item \"QXQUEST0001\" in the catalogue"},
      {"give MN00001 2147483647\n", "line 1: give: MN00001 would hold more than 2147483647"},
  };
  for (const Case& c : cases) {
    const ScriptRunner runner = test::runScript(c.script, host);
    EXPECT_EQ(runner.status(), ScriptRunner::Status::Failed) << c.script;
    EXPECT_EQ(runner.failure(), c.failure);
  }
  EXPECT_EQ(stockOf("MN00001"), 2147483000);
  // Lets any pending write reach the file first; otherwise a wrongly made save could go unseen.
  test::finishFrame();
  EXPECT_EQ(saveText(), saved);
}

TEST_F(GameScriptCommandsTest, BadArgumentsAreRefusedWhenTheScriptIsRead) {
  struct Case {
    const char* script;
    const char* error;
  };
  // 4294967296 is 2 to the power of 32, which would wrap to 0 if it were cut to 32 bits.
  const Case cases[] = {
      {"print slot ../item\n", "line 1: print slot: \"../item\" is not a name (letters, digits, \"_\" and \"-\")"},
      {"give MN00001 ten\n", "line 1: give: \"ten\" is not a whole number from 0 to 2147483647"},
      {"give MN00001 4294967296\n", "line 1: give: \"4294967296\" is not a whole number from 0 to 2147483647"},
      {"give MN00001\n", "line 1: \"give\" takes 2 argument(s), not 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::parseScript(c.script).error, c.error);
}

}  // namespace
}  // namespace velku
