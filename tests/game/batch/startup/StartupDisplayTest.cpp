/*
 * Starts the shell at given screen sizes and checks what the start-up sets: the scale of the root
 * view, the asset, screen and grid sizes, the full-screen stage and the Back key. The layout keeps
 * a fixed 1280 x 720 size, and the root is stretched to the stage separately in x and y. Further
 * cases cover a later resize, the choice among several asset sizes, and the pointer check queued
 * when the tutorial moves on. Tests call startUp() first, where they need the running shell.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "batch/queue/ActionQueueHooks.h"
#include "batch/startup/InitSystemValuesTask.h"
#include "data/IndicationHelper.h"
#include "data/constants/GameConstants.h"
#include "data/vo/HelpIndicatorVO.h"
#include "game/view/ShellFixture.h"
#include "platform/display/Stage.h"
#include "view/NativeStageHolder.h"

namespace {

using velku::GameConstants;
using velku::InitSystemValuesTask;
using velku::IntegerPair;
using velku::RootStageView;

class StartupDisplayTest : public velku::test::ShellTest {};

// A screen size in pixels with the root scale expected for it: the longer side over 1280 and the
// shorter over 720.
struct ScreenCase {
  int w, h;
  float scaleX, scaleY;
};

// Cases read "2340x1080" in test names and listings instead of their bytes.
std::string screenName(const ::testing::TestParamInfo<ScreenCase>& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ScreenValuesTest : public velku::test::ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenValuesTest, RootIsScaledToTheStageInXAndYApart) {
  const ScreenCase c = GetParam();
  startUp(c.w, c.h);
  const RootStageView& root = RootStageView::getInstance();
  EXPECT_FLOAT_EQ(root.scaleX(), c.scaleX);
  EXPECT_FLOAT_EQ(root.scaleY(), c.scaleY);
  EXPECT_EQ(GameConstants::ASSET_WIDTH, 1280);
  EXPECT_EQ(GameConstants::ASSET_HEIGHT, 720);
  // These stay the same for every screen in the list: a different size changes the root's scale
  // and not the units the game is laid out in.
  EXPECT_DOUBLE_EQ(GameConstants::SCREEN_WIDTH, 1280);
  EXPECT_DOUBLE_EQ(GameConstants::SCREEN_HEIGHT, 720);
  EXPECT_DOUBLE_EQ(GameConstants::GRID_WIDTH, 160);
  EXPECT_DOUBLE_EQ(GameConstants::GRID_HEIGHT, 80);
  // The log line gives the longer side first however the screen is held, so 720 x 1280 is reported
  // as 1280 x 720. It has to appear exactly once per start.
  const int longer = std::max(c.w, c.h), shorter = std::min(c.w, c.h);
  EXPECT_EQ(countLog("init_process: Resolution = " + std::to_string(longer) + " x " + std::to_string(shorter)), 1);
}

// 2340 x 1080 gives about 1.83 by 1.5, so a wide screen is stretched rather than given borders.
// 720 x 1280 is upright and still gives 1 by 1, as the sides are swapped first. 64 x 36 and 2000 x
// 200 show that no lower limit or common factor is applied.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenValuesTest,
                         ::testing::Values(ScreenCase{2340, 1080, 2340.0f / 1280, 1.5f}, ScreenCase{720, 1280, 1, 1},
                                           ScreenCase{1280, 720, 1, 1}, ScreenCase{1024, 768, 0.8f, 768.0f / 720},
                                           ScreenCase{1920, 1080, 1.5f, 1.5f}, ScreenCase{960, 540, 0.75f, 0.75f},
                                           ScreenCase{64, 36, 0.05f, 0.05f}, ScreenCase{2000, 200, 2000.0f / 1280, 200.0f / 720}),
                         screenName);

TEST_F(StartupDisplayTest, StartUpPutsTheRootOnStageInFullScreenWithBackArmed) {
  startUp(2340, 1080);
  ASSERT_NE(stage->displayList(), nullptr);
  EXPECT_TRUE(stage->displayList()->isStarted());
  EXPECT_EQ(stage->displayList()->root().get(), &RootStageView::getInstance());
  EXPECT_EQ(velku::NativeStageHolder::getInstance().stage, stage.get());
  EXPECT_TRUE(window.fullScreen);
  EXPECT_TRUE(stage->hasFocus());
  // A true result means that some listener took the Back key, so the start-up must have registered
  // one.
  EXPECT_TRUE(platform::NativeApplication::getInstance().dispatchKeyDown(platform::KeyCode::Back));
}

TEST_F(StartupDisplayTest, RootFollowsTheStageWhenTheWindowChangesSize) {
  startUp(1280, 720);
  // 1920 / 1280 is 1.5 and 1200 / 720 about 1.67: the root is scaled anew from the new size, not
  // on top of its earlier scale.
  stage->resize(1920, 1200);
  EXPECT_FLOAT_EQ(RootStageView::getInstance().scaleX(), 1.5f);
  EXPECT_FLOAT_EQ(RootStageView::getInstance().scaleY(), 1200.0f / 720);
  EXPECT_EQ(stage->displayList()->stage().stageWidth(), 1920);
  EXPECT_DOUBLE_EQ(GameConstants::GRID_WIDTH, 160);  // the grid is scaled once
}

TEST_F(StartupDisplayTest, AssetSizeIsTheNearestInAspectAndSizeFirstOnATie) {
  const std::vector<IntegerPair> sizes{IntegerPair(1280, 720), IntegerPair(1920, 1080), IntegerPair(800, 480),
                                       IntegerPair(2560, 1440)};
  struct Case {
    int w, h;
    IntegerPair expected;
  };
  // Aspect is weighed before size. 2340 x 1080 has an aspect of about 2.17, nearest to the 1.78
  // that three of the sizes share, and among those 1920 x 1080 is closest in size. 800 x 480, at
  // 1.67, is chosen for a screen of just that shape.
  for (const Case& c : {Case{1920, 1080, IntegerPair(1920, 1080)}, Case{800, 480, IntegerPair(800, 480)},
                        Case{1300, 730, IntegerPair(1280, 720)}, Case{2340, 1080, IntegerPair(1920, 1080)}}) {
    EXPECT_EQ(InitSystemValuesTask::chooseAssetSize(c.w, c.h, sizes), c.expected) << c.w << "x" << c.h;
  }
  const std::vector<IntegerPair> twins{IntegerPair(1280, 720), IntegerPair(1280, 720)};
  EXPECT_EQ(InitSystemValuesTask::chooseAssetSize(1000, 500, twins), twins.front());
}

}  // namespace

namespace {

TEST_F(StartupDisplayTest, AdvancingTheTutorialQueuesAPointerCheck) {
  startUp(1280, 720);
  int checks = 0;
  // The hook is replaced after startUp(), so that checks made while starting are not counted.
  velku::ActionQueueHooks::getInstance().checkUIIndication = [&checks] { ++checks; };
  velku::IndicationHelper& helper = velku::IndicationHelper::getInstance();
  helper.pushIndications({std::make_shared<velku::HelpIndicatorVO>(velku::HelpIndicatorVO{"oven"})});
  helper.goNextIndication();
  // Pushing the indication and moving on from it lead to one check between them.
  EXPECT_EQ(checks, 1);
}

}  // namespace
