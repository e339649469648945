/*
 * Checks the fallback for a system dialog that cannot be shown: the request is drawn on the stage
 * instead, a tap answers it, and the callback receives the index of the button. The installed
 * backend fails on purpose and counts its calls, which shows whether the system was asked again.
 */
#include "platform/native/NativeDialog.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/native/DrawnDialog.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using platform::DialogRequest;
using platform::NativeDialog;

// The system's box fails, as it does on an X server without its fonts.
class NativeDialogTest : public CleanStateTest {
 protected:
  // NativeDialog is a single shared instance, so the backend and stage are set anew for each test.
  // Returning nullopt reports a failure, not an answer.
  void SetUp() override {
    CleanStateTest::SetUp();
    NativeDialog::getInstance().setBackend([this](const DialogRequest&) -> std::optional<int> {
      ++systemAttempts;
      return std::nullopt;
    });
    NativeDialog::getInstance().setStage(stage);
  }
  void show(const std::string& title) {
    NativeDialog::getInstance().show({title, "message", {"확인", "취소"}}, [this](int button) { answers.push_back(button); });
    // Runs what is waiting on the main-thread queue, so the tests can check the result right after
    // show().
    platform::MainThreadQueue::instance().drain();
  }
  void tap(float x, float y) {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y);
  }
  int drawnDialogs() const {
    int count = 0;
    for (int i = 0; i < stage->numChildren(); ++i) count += stage->getChildAt(i)->name() == platform::DrawnDialog::NAME;
    return count;
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  int systemAttempts = 0;
  std::vector<int> answers;
};

TEST_F(NativeDialogTest, AFailedSystemDialogIsDrawnOnTheStageAndAnsweredByATap) {
  // Covers the whole stage, so a touch that got past the dialog would be counted.
  auto below = std::make_shared<platform::Quad>(1280, 720);
  int touchesBelow = 0;
  below->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { ++touchesBelow; });
  stage->addChild(below);

  show("중요공지");
  EXPECT_EQ(drawnDialogs(), 1);
  EXPECT_TRUE(answers.empty());
  tap(50, 50);  // the backdrop keeps the touch from what lies below
  EXPECT_EQ(touchesBelow, 0);
  EXPECT_TRUE(answers.empty());

  tap(762, 496);  // the second button
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(drawnDialogs(), 0);

  show("again");  // the system is not asked again
  EXPECT_EQ(systemAttempts, 1);
  // The first button, as far left of the centre as the second is right: 640 - 122 = 518 and 640 +
  // 122 = 762.
  tap(518, 496);
  EXPECT_EQ(answers, (std::vector<int>{1, 0}));
}

TEST_F(NativeDialogTest, WithoutAStageTheDialogWaitsUnanswered) {
  // Takes back the stage that SetUp gave, leaving nowhere to draw. Draining ten more times shows
  // that waiting neither invents an answer nor asks the system again.
  NativeDialog::getInstance().setStage({});
  show("중요공지");
  for (int frame = 0; frame < 10; ++frame) platform::MainThreadQueue::instance().drain();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(systemAttempts, 1);
}

}  // namespace
}  // namespace velku::test
