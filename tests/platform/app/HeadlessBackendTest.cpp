/*
 * Checks the backend that runs without a window: the time it hands out per frame, the wall clock
 * it moves along, and the pictures it writes from a stage. A last test covers the limit
 * Application puts on an animation step.
 */
#include "platform/app/HeadlessBackend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/core/WallClock.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "support/TestSupport.h"

namespace {

class HeadlessBackendTest : public velku::test::CleanStateTest {};

TEST_F(HeadlessBackendTest, FramesAreFixedStepsAndTheWallClockFollowsWithoutDrift) {
  const std::int64_t start = platform::wallClock().nowMs();
  platform::HeadlessBackend backend(64, 36);
  for (int frame = 0; frame < 59; ++frame) EXPECT_DOUBLE_EQ(backend.nextFrame(), 1.0 / 60.0);
  // 59 frames are 983.33 ms, shown as 983, and the 60th lands on exactly 1000. Adding a rounded 17
  // ms per frame would already read 1003 here.
  EXPECT_EQ(platform::wallClock().nowMs(), start + 983);
  backend.nextFrame();
  EXPECT_EQ(platform::wallClock().nowMs(), start + 1000);
}

TEST_F(HeadlessBackendTest, ScreenshotDrawsTheStageAtItsSize) {
  velku::test::TempFolder folder;
  platform::HeadlessBackend backend(64, 36);
  platform::Stage stage(64, 36);
  stage.addChild(std::make_shared<platform::Quad>(32, 36, 0x00FF00));
  ASSERT_TRUE(backend.screenshot(&stage, folder.path() / "a.png"));
  ASSERT_TRUE(backend.screenshot(nullptr, folder.path() / "black.png"));

  SDL_Surface* loaded = IMG_Load((folder.path() / "a.png").string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The conversion fixes the layout at 32 bits per pixel, which the cast below relies on.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(picture->w, 64);
  EXPECT_EQ(picture->h, 36);
  const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
  // Both indices lie in the top row: x 10 is inside the 32-wide quad, x 50 is beyond it. The mask
  // drops alpha.
  EXPECT_EQ(pixels[10] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(pixels[50] & 0xFFFFFF, 0x000000u);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(loaded);
  EXPECT_FALSE(backend.screenshot(&stage, folder.path() / "missing" / "a.png"));
}

}  // namespace

namespace {

TEST(AnimationStep, AFrameAfterALongWaitMovesTheAnimationsByATenthAtMost) {
  const std::pair<double, double> steps[] = {{1.0 / 60, 1.0 / 60}, {0.1, 0.1}, {0.5, 0.1}, {12.0, 0.1}};
  for (const auto& [frame, step] : steps) EXPECT_DOUBLE_EQ(platform::Application::animationStep(frame), step) << frame;
}

}  // namespace
