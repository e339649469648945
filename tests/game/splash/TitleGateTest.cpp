/*
 * Follows the title screen from the logo fade to confirmed terms, with the system dialog and
 * browser replaced by recorders that answer from a script. Two clocks matter: `advance` moves
 * fades and timed labels, while `frame` drains the main-thread queue, on which the terms dialog
 * appears. A test sets its answers or the accepted flag first, runs the steps, and then checks
 * `done`, the recorded requests and the saved configuration file. The last test stands apart and
 * checks which addresses count as web addresses.
 */
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/splash/FadeTask.h"
#include "batch/splash/ShowTitleSplashTask.h"
#include "batch/splash/SplashSteps.h"
#include "data/ConfigurationDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/splash/SplashFixture.h"
#include "platform/core/Settings.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"
#include "platform/native/DrawnDialog.h"
#include "platform/native/NativeDialog.h"
#include "platform/display/Touch.h"
#include "platform/core/WebAddress.h"
#include "platform/native/SystemBrowser.h"
#include "view/splash/SplashLayers.h"
#include "view/splash/TitleSplash.h"

namespace velku {
namespace {

using Texts = std::vector<std::string>;

class TitleGateTest : public test::SplashTest {
 protected:
  // Installs the recorders before any step runs. The account host set here is the front part of
  // the page addresses the tests expect in `opened`.
  void SetUp() override {
    SplashTest::SetUp();
    platform::Settings::getInstance().set("account_host", "https://accounts.example");
    DataLinkageManager::getInstance().init();
    platform::NativeDialog::getInstance().setBackend([this](const platform::DialogRequest& request) {
      dialogs.push_back(request);
      // An answer is the index of the button pressed. Once the script is used up the reply is 0,
      // the first button, which confirms; a test without answers therefore accepts the terms at
      // its first dialog.
      const int button = answers.empty() ? 0 : answers.front();
      if (!answers.empty()) answers.pop_front();
      return button;
    });
    platform::SystemBrowser::getInstance().setOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void frame() { platform::MainThreadQueue::instance().drain(); }
  // Names come in child order, lowest first, so comparing with a single name also proves that
  // nothing else is on the layer.
  Texts baseNames() {
    Texts names;
    auto& layer = SplashLayers::getInstance().baseLayer();
    for (int i = 0; i < layer.numChildren(); ++i) names.push_back(layer.getChildAt(i)->name());
    return names;
  }
  // Parsing runs with exceptions off: a missing or broken file gives a discarded value, for which
  // `is_object()` is false, so a test can ask about a file that was not written yet.
  nlohmann::json savedFile() const {
    velku::test::finishFrame();
    std::ifstream in(storage.path() / "configs" / "default_uid");
    return nlohmann::json::parse(in, nullptr, false);
  }
  // The start-up steps from the logo to the title.
  void startUp() {
    // The logo is shown, faded in over one second and hidden; the fade is then removed in no time
    // and the title follows, so the last three steps need no clock of their own.
    run({std::make_shared<ShowPemvixSplashTask>(), std::make_shared<FadeTask>(FadeEffectConstants::FADE_IN, 1),
         std::make_shared<HidePemvixSplashTask>(), std::make_shared<FadeTask>(FadeEffectConstants::REMOVE_FADE, 0),
         std::make_shared<ShowTitleSplashTask>()});
  }

  std::deque<int> answers;
  std::vector<platform::DialogRequest> dialogs;
  Texts opened;
};

TEST_F(TitleGateTest, FirstStartFadesInTheLogoShowsTheTitleAndGoesOnOnlyOnceTheTermsAreConfirmed) {
  answers = {1, 0};  // "이용 약관" first, then "확인"
  startUp();
  EXPECT_EQ(baseNames(), Texts{"pemvix"});
  // Half of the one-second fade, hence an alpha of 0.5. The second half ends it and carries the
  // batch through to the title in the same call.
  advance(0.5);
  EXPECT_NEAR(FadeTask::fadeQuad()->alpha(), 0.5, 1e-6);
  advance(0.5);
  EXPECT_EQ(baseNames(), Texts{"title"}) << "the title replaces the logo in the moment the fade ends";
  EXPECT_EQ(FadeTask::fadeQuad()->parent(), nullptr);
  // Child 0 is the title, as the check of the names above shows; the cast itself verifies nothing.
  auto& title = static_cast<platform::DisplayObjectContainer&>(*SplashLayers::getInstance().baseLayer().getChildAt(0));
  EXPECT_EQ(std::static_pointer_cast<UILabel>(title.getChildByName("versionTf"))->text(), "Ver 1.2.10 r1");
  for (const char* hidden : {"rule1", "rule2", "loginBtn"}) EXPECT_FALSE(title.getChildByName(hidden)->visible());
  EXPECT_TRUE(dialogs.empty()) << "the dialog comes up on the next frame";

  // The first answer, 1, opens the terms page. That is no consent: the batch stays open, nothing
  // is saved, and the dialog is queued for another frame.
  frame();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "중요공지");
  EXPECT_EQ(dialogs[0].buttons, (Texts{"확인", "이용 약관"}));
  EXPECT_EQ(opened, Texts{"https://accounts.example/File/freeAppInfoAgreements.php"});
  EXPECT_FALSE(done);
  EXPECT_FALSE(savedFile().is_object());

  // The second answer, 0, confirms. Only now is the batch complete, with the consent both in the
  // file and in the configuration manager.
  frame();
  EXPECT_EQ(dialogs.size(), 2u) << "shown again after the terms page";
  EXPECT_TRUE(done);
  EXPECT_EQ(savedFile()["config"]["isContracted"], true);
  EXPECT_TRUE(ConfigurationDataManager::getInstance().isContracted());
}

TEST_F(TitleGateTest, WhenTheSystemDialogFailsTheTermsAreAskedOnTheStageOnce) {
  int systemAttempts = 0;
  // An empty optional stands for a dialog that could not be shown, as opposed to 0, which would be
  // a pressed button.
  platform::NativeDialog::getInstance().setBackend([&](const platform::DialogRequest&) -> std::optional<int> {
    ++systemAttempts;
    return std::nullopt;
  });
  // The drawn dialog needs a stage to be placed on.
  platform::NativeDialog::getInstance().setStage(stage);
  run({std::make_shared<ShowTitleSplashTask>()});
  // The title asks on a frame, so a retry would show up as further attempts within these twenty.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(systemAttempts, 1) << "no retries while the drawn dialog waits";
  ASSERT_TRUE(stage->getChildByName(platform::DrawnDialog::NAME));
  // The last child is drawn on top and meets touches first, so the dialog must be there to be
  // usable above the title.
  EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1)->name(), platform::DrawnDialog::NAME);
  EXPECT_FALSE(done);

  stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, 518, 496);  // "확인"
  stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, 518, 496);
  EXPECT_TRUE(done);
  EXPECT_EQ(stage->getChildByName(platform::DrawnDialog::NAME), nullptr);
  EXPECT_EQ(savedFile()["config"]["isContracted"], true);
}

TEST_F(TitleGateTest, AcceptedTermsGoStraightOnWithTheTitleShowing) {
  // Set before the step starts, so the batch completes inside `run` without a frame or a dialog.
  ConfigurationDataManager::getInstance().setIsContracted(true);
  run({std::make_shared<ShowTitleSplashTask>()});
  EXPECT_TRUE(done);
  EXPECT_EQ(baseNames(), Texts{"title"});
  // The dialog would come up only on a drained queue; without this call the empty list would prove
  // nothing.
  frame();
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(TitleGateTest, StatusLabelTakesTheLoadingTextThreeSecondsAfterTheTitleIsPlaced) {
  ConfigurationDataManager::getInstance().setIsContracted(true);
  run({std::make_shared<ShowTitleSplashTask>()});
  auto& title = static_cast<platform::DisplayObjectContainer&>(*SplashLayers::getInstance().baseLayer().getChildAt(0));
  auto status = std::static_pointer_cast<UILabel>(title.getChildByName("logInTf"));
  // At three seconds the label looks up its text. The key has none yet, and the result is an empty
  // label, not the key itself.
  advance(3);
  EXPECT_EQ(status->text(), "") << "no text under that key";

  TextDataManager::getInstance().setText("로딩 중...", "불러오는 중");
  // A second title made after the text is set. Its three seconds count from its own placing: still
  // empty at 2.9 s, filled 0.1 s later.
  auto again = std::make_shared<TitleSplash>(nullptr);
  SplashLayers::getInstance().baseLayer().addChild(again);
  auto againStatus = std::static_pointer_cast<UILabel>(again->getChildByName("logInTf"));
  advance(2.9);
  EXPECT_EQ(againStatus->text(), "");
  advance(0.1);
  EXPECT_EQ(againStatus->text(), "불러오는 중");
}

TEST_F(TitleGateTest, RuleBoxTogglesItsCheckOnATapAndOpensItsPageFromTheViewButton) {
  GameAssetManager& assets = GameAssetManager::getInstance();
  // Loaded and drained before the title is built, which takes its parts from this library.
  assets.loadSwf("intro_splash", "app:/assets/KO/embedSWF/1280x720/IntroSplash.vlib");
  frame();
  auto title = std::make_shared<TitleSplash>(nullptr);
  SplashLayers::getInstance().baseLayer().addChild(title);
  const InGameRuleBox& box = *title->privacyBox();
  // The boxes start hidden, and a hidden object takes no touches.
  box.ruleBox()->setVisible(true);
  const auto tap = [this](float x, float y) {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y);
  };
  EXPECT_FALSE(box.isChecked());
  tap(500, 448);
  EXPECT_TRUE(box.isChecked());
  // The view button lies inside the same box, so its tap must open the page without also toggling
  // the check.
  tap(830, 448);  // the view button
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(opened, Texts{"https://accounts.example/kakao_release/infoAgreements.php"});
  tap(500, 448);
  EXPECT_FALSE(box.isChecked());
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesCount) {
  // The scheme is matched without regard to case.
  for (const char* url : {"http://a.example/x", "HTTPS://a.example", "https://a.example/p?q=1"})
    EXPECT_TRUE(platform::isWebAddress(url)) << url;
  // Refused are the empty text, a bare path, other schemes, a scheme with nothing behind it, and
  // "httpx", which merely begins like an accepted one.
  for (const char* url : {"", "/File/freeAppInfoAgreements.php", "file:///etc/passwd", "market://details?id=x",
                          "javascript:alert(1)", "http://", "httpx://a"})
    EXPECT_FALSE(platform::isWebAddress(url)) << url;
}

}  // namespace
}  // namespace velku
