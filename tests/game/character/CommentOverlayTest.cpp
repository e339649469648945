/*
 * Compares a bubble holding a short text with one holding a long text: both have the same width,
 * and only the height grows with the words.
 */
#include <gtest/gtest.h>

#include "game/production/MachineFixture.h"
#include "view/gameobj/overlay/CommentOverlay.h"

namespace velku {
namespace {

using CommentOverlayTest = test::MachineTest;

TEST_F(CommentOverlayTest, TheBubbleShowsItsTextAndGrowsDownwardForALongOne) {
  const auto shortOne = std::make_shared<CommentOverlay>("맛있어요!");
  EXPECT_EQ(shortOne->text(), "맛있어요!");
  const float plainHeight = shortOne->height();
  // These are lower bounds, so the bubble's exact size may change without breaking the test.
  EXPECT_GT(shortOne->width(), 200);
  EXPECT_GT(plainHeight, 20);

  const auto longOne = std::make_shared<CommentOverlay>(
      "오늘 빵은 정말 최고였어요. 다음에 또 올게요. 친구들에게도 이 빵집을 꼭 알려 줄게요. 고마워요!");
  EXPECT_GT(longOne->height(), plainHeight) << "the bubble grows with its words";
  EXPECT_EQ(longOne->width(), shortOne->width()) << "but keeps its width";
  shortOne->dispose();
  longOne->dispose();
}

}  // namespace
}  // namespace velku
