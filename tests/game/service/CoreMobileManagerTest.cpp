/*
 * Shows the native dialogs with a scripted backend in place of the real ones and checks which
 * callback runs. The backend returns a button index at once and stores the request, so a test can
 * examine both the texts shown and the outcome. The main-thread queue is drained after each
 * dialog, before the callbacks' effect is read.
 */
#include "service/CoreMobileManager.h"

#include <gtest/gtest.h>

#include "platform/core/MainThreadQueue.h"
#include "platform/native/NativeDialog.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class CoreMobileManagerTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Empties the queue, so that work left over from an earlier test cannot run inside this one.
    platform::MainThreadQueue::instance().drain();
  }
  // Answers every dialog with that button and keeps what was asked.
  void answerWith(int button) {
    platform::NativeDialog::getInstance().setBackend([this, button](const platform::DialogRequest& request) {
      asked.push_back(request);
      return button;
    });
  }
  std::vector<platform::DialogRequest> asked;
};

TEST_F(CoreMobileManagerTest, TheQuestionRunsYesOnlyForTheYesLabel) {
  // Only index 0, the yes label, counts as consent. No button (-1) and an index beyond the two
  // labels (5) both run the no callback.
  const std::pair<int, std::string> cases[] = {{0, "yes"}, {1, "no"}, {-1, "no"}, {5, "no"}};
  for (const auto& [button, expected] : cases) {
    answerWith(button);
    // Starts empty on each pass, so a dialog that ran neither callback would fail the comparison
    // too.
    std::string answered;
    CoreMobileManager::getInstance().showModalQuestionDialog("제목", "내용", "좋아요", "싫어요", [&] { answered = "yes"; },
                                                             [&] { answered = "no"; });
    platform::MainThreadQueue::instance().drain();
    EXPECT_EQ(answered, expected) << button;
  }
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].buttons, (std::vector<std::string>{"좋아요", "싫어요"}));
}

TEST_F(CoreMobileManagerTest, TheTermsAreAgreedToOnlyWithTheConfirmButton) {
  // Button 1 opens no third path: choosing the terms label counts as not agreeing, just like
  // closing the dialog.
  const std::pair<int, std::string> cases[] = {{0, "yes"}, {1, "no"}, {-1, "no"}};
  for (const auto& [button, expected] : cases) {
    answerWith(button);
    std::string answered;
    CoreMobileManager::getInstance().showModalServiceContracts([&] { answered = "yes"; }, [&] { answered = "no"; });
    platform::MainThreadQueue::instance().drain();
    EXPECT_EQ(answered, expected) << button;
  }
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].title, "중요공지");
  EXPECT_EQ(asked[0].buttons, (std::vector<std::string>{"확인", "이용 약관"}));
}

TEST_F(CoreMobileManagerTest, TheConfirmationAlwaysShowsItsOwnNotice) {
  answerWith(0);
  int closed = 0;
  // The caller's title, message and button are all replaced by fixed ones; of the arguments only
  // the callback has an effect, and it runs exactly once.
  CoreMobileManager::getInstance().showModalConfirmationDialog("다른 제목", "다른 말", "다른 단추", [&] { ++closed; });
  platform::MainThreadQueue::instance().drain();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "알림");
  EXPECT_EQ(asked[0].message, "정식 오픈 서비스를 이용해 주세요.");
  EXPECT_EQ(asked[0].buttons, std::vector<std::string>{"확인"});
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace velku::test
