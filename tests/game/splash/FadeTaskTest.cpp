/*
 * Steps a fake clock through fade tasks and checks the opacity, position and removal of the one
 * black quad they share on the root. A fade-out leaves that quad in place, and a later fade-in or
 * removal takes it away.
 */
#include <gtest/gtest.h>

#include "batch/splash/FadeTask.h"
#include "game/splash/SplashFixture.h"
#include "platform/display/Image.h"

namespace velku {
namespace {

using F = FadeEffectConstants;

class FadeTaskTest : public test::SplashTest {
 protected:
  static BatchTaskPtr fade(const std::string& kind, double seconds = 1) { return std::make_shared<FadeTask>(kind, seconds); }
};

TEST_F(FadeTaskTest, FadeInClearsTheBlackOverItsTimeThenLeavesTheRoot) {
  run({fade(F::FADE_IN)});
  const auto quad = FadeTask::fadeQuad();
  ASSERT_TRUE(quad);
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), quad);
  EXPECT_EQ(quad->color(), 0x000000u);
  EXPECT_FLOAT_EQ(quad->width(), 1280);
  EXPECT_FLOAT_EQ(quad->alpha(), 1);
  // Opacity falls evenly over the one second: 0.25 s gone leaves 0.75, and 0.75 s gone leaves
  // 0.25.
  advance(0.25);
  EXPECT_NEAR(quad->alpha(), 0.75, 1e-6);
  advance(0.5);
  EXPECT_NEAR(quad->alpha(), 0.25, 1e-6);
  EXPECT_FALSE(done);
  advance(0.25);
  EXPECT_TRUE(done);
  EXPECT_EQ(quad->parent(), nullptr);
}

TEST_F(FadeTaskTest, FadeOutStaysBlackOnTopUntilTheNextFadeInWhichUsesTheSameQuad) {
  run({fade(F::FADE_OUT)});
  const auto quad = FadeTask::fadeQuad();
  advance(0.5);
  EXPECT_NEAR(quad->alpha(), 0.5, 1e-6);
  advance(0.5);
  ASSERT_TRUE(done);
  EXPECT_FLOAT_EQ(quad->alpha(), 1);
  EXPECT_EQ(quad->parent(), root.get());

  root->addChild(std::make_shared<platform::Sprite>());  // something added meanwhile
  // The flag is still true from the fade-out and would hide a fade-in that never finishes.
  done = false;
  run({fade(F::FADE_IN)});
  EXPECT_EQ(FadeTask::fadeQuad(), quad);
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), quad) << "moved back to the top";
  advance(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(quad->parent(), nullptr);
}

TEST_F(FadeTaskTest, RemoveFadeTakesTheQuadAwayAtOnceAndWithoutOneJustFinishes) {
  // With no quad on the root the task must finish within the run itself, without any time passing.
  run({fade(F::REMOVE_FADE, 0)});
  EXPECT_TRUE(done);
  done = false;
  run({fade(F::FADE_OUT), fade(F::REMOVE_FADE, 0)});
  advance(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(FadeTask::fadeQuad()->parent(), nullptr);
}

}  // namespace
}  // namespace velku
