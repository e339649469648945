#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/startup/StartupPrompts.h"
#include "batch/startup/StartupSteps.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class StartupStopTest : public CleanStateTest {};

// Start-up must not go on to load tables from a package that failed to install.
TEST_F(StartupStopTest, AFailedPackageShowsTheFailureAndStartUpGoesNoFurther) {
  std::vector<std::string> toasts;
  StartupPrompts::getInstance().setToastPresenter(
      [&toasts](const std::string& text, const std::function<void()>&) { toasts.push_back(text); });

  for (const bool failed : {false, true}) {
    auto param = std::make_shared<BatchParam>();
    if (failed) {
      param->set(BatchParameterType::RESULT, false);
      param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::RESOURCE_ERROR, "bad zip"));
    }
    EXPECT_EQ(runInStartUp(std::make_shared<CheckDownloadResultTask>(), param), !failed);
  }
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0].find(GameErrorCode::RESOURCE_ERROR), std::string::npos) << toasts[0];
}

}  // namespace
}  // namespace velku::test
