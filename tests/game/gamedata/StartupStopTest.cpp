/*
 * Runs the step that looks at the outcome of the package download, once with nothing recorded and
 * once with a failure. A failure has to hold start-up at that step, tell the player and end the
 * game, while an empty parameter object lets it pass.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/startup/StartupSteps.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/native/NativeDialog.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class StartupStopTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  }
  TempFolder storage;
};

// Start-up must not go on to load tables from a package that failed to install.
TEST_F(StartupStopTest, AFailedPackageShowsTheFailureAndStartUpGoesNoFurther) {
  // Only the texts that start-up has loaded before the package is in.
  ASSERT_TRUE(runInStartUp(std::make_shared<LoadEmbedTextDataTask>(), std::make_shared<BatchParam>()));
  std::vector<platform::DialogRequest> dialogs;
  // Stands in for the system's dialog: it records the request and answers 0 at once, so the code
  // that handles the answer runs within the test.
  platform::NativeDialog::getInstance().setBackend([&dialogs](const platform::DialogRequest& request) {
    dialogs.push_back(request);
    return 0;
  });

  // The passing case runs first. Since exactly one dialog is expected after both passes, it must
  // not have shown any.
  for (const bool failed : {false, true}) {
    auto param = std::make_shared<BatchParam>();
    if (failed) {
      param->set(BatchParameterType::RESULT, false);
      param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::RESOURCE_ERROR, "bad zip"));
    }
    EXPECT_EQ(runInStartUp(std::make_shared<CheckDownloadResultTask>(), param), !failed);
  }
  // Runs the work queued for the main thread before the dialog and the exit request are checked.
  platform::MainThreadQueue::instance().drain();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].message, "요청을 처리하지 못했어요. 오류 코드: " + GameErrorCode::RESOURCE_ERROR +
                                    "\n게임을 종료합니다. 다시 시작해 주세요.");
  EXPECT_EQ(dialogs[0].buttons.size(), 1u);
  EXPECT_TRUE(platform::NativeApplication::getInstance().isExitRequested()) << "the answer closes the game";
}

}  // namespace
}  // namespace velku::test
