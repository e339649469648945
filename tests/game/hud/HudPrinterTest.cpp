/*
 * Checks the text that the "hud" script probe prints, which reports what the top bars currently
 * show and not what the managers hold. Entering the game state creates the bars; a refresh step
 * then brings gained items into view.
 */
#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "game/hud/HudFixture.h"
#include "platform/app/ScriptProbes.h"

namespace velku {
namespace {

using test::HudTest;

// Without a registered printer the text says so, and the comparison fails readably.
std::string printed() { return platform::ScriptProbes::getInstance().print("hud").value_or("(no printer)"); }

TEST_F(HudTest, PrinterShowsTheTopBarsAsDrawnAndNullWithoutThem) {
  EXPECT_EQ(printed(),
            "hud {\"hearts\":null,\"gold\":null,\"cash\":null,\"level\":null,\"experience\":null,\"material\":null,"
            "\"decoration\":null}");

  // Before this the bars do not exist, hence the nulls above.
  enter(GameStateConstants::IN_GAME_STATE);
  gain("MN00001", 1234);
  gain("MN00003", 25);
  gain("MN00005", 3);
  EXPECT_NE(printed().find("\"gold\":\"0\""), std::string::npos) << "as drawn, before the refresh";
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  batch->startBatch(std::make_shared<BatchParam>());
  EXPECT_EQ(printed(),
            "hud {\"hearts\":\"25\",\"gold\":\"1234\",\"cash\":\"3\",\"level\":\"Lv. 1\",\"experience\":\"0/18\","
            "\"material\":\"0/0\",\"decoration\":\"0/10\"}");
}

}  // namespace
}  // namespace velku
