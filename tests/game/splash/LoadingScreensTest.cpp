/*
 * Puts tips, loading screens and start-up voice lines to work through the same batch steps that
 * show and hide them. A test loads its data, starts the steps with `run`, moves the hand-driven
 * clock with `advance`, then reads labels and child names from the display tree. The tip list is
 * shared state in a singleton, so one screen continues where another stopped. The voice tests add
 * a sound library and a simulated device, and tap the stage to start lines.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/splash/SplashSteps.h"
#include "data/GameStateManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "game/splash/SplashFixture.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "view/ui/UILabel.h"
#include "platform/display/Touch.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "platform/assets/TestLibraries.h"
#include "view/splash/LoadingSplash.h"
#include "view/splash/SplashLayers.h"
#include "view/splash/TipDataManager.h"

namespace velku {
namespace {

using Texts = std::vector<std::string>;

class LoadingScreensTest : public test::SplashTest {
 protected:
  // The label must exist under this name: the cast is unchecked and a null child would be
  // dereferenced at once.
  static std::string textOf(const platform::DisplayObjectContainer& screen, const std::string& id) {
    return std::static_pointer_cast<UILabel>(screen.getChildByName(id))->text();
  }
  static TipDataManager& tips() { return TipDataManager::getInstance(); }
  // Takes its list by value, so sorting never disturbs the order a test still holds.
  static Texts sorted(Texts texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
  }
};

TEST_F(LoadingScreensTest, ShippedTipsLoadPastTheByteOrderMarkAndAreShuffledKeepingEveryTip) {
  run({std::make_shared<LoadTipTextTask>()});
  EXPECT_TRUE(done);
  EXPECT_EQ(tips().tips().size(), 20u);
  EXPECT_EQ(tips().currentTipIdx(), 0);

  // A copy, since `shuffle` works on the manager's own list and a reference could change along
  // with it.
  const Texts before = tips().tips();
  tips().shuffle();
  // Both sides are sorted because a shuffle may yield any order, even the old one; only a lost,
  // added or doubled tip fails here.
  EXPECT_EQ(sorted(tips().tips()), sorted(before));
}

TEST_F(LoadingScreensTest, TipsRotateEveryThreeSecondsAndTheNextScreenGoesOnWhereTheLastStopped) {
  tips().loadFromJson({{"Data", {"a", "b", "c"}}});
  // The order is read back after loading instead of being assumed to be a, b, c, so the checks
  // below hold even when loading shuffles.
  const Texts order = tips().tips();
  auto first = LoadingSplash::create();
  EXPECT_EQ(textOf(*first, "tipTf"), order[0]);
  advance(2.9);
  EXPECT_EQ(textOf(*first, "tipTf"), order[0]);
  // 2.9 s and 0.1 s make up the full three seconds, which pins the change to that moment and not
  // merely to some later one.
  advance(0.1);
  EXPECT_EQ(textOf(*first, "tipTf"), order[1]);
  first->dispose();
  const int index = tips().currentTipIdx();
  advance(3);
  EXPECT_EQ(tips().currentTipIdx(), index) << "a disposed screen rotates no more";

  // The first screen used order[0] and order[1], so this one has to begin with order[2], the last
  // of the three, and the index wraps to 0.
  auto second = LoadingSplash::create();
  EXPECT_EQ(textOf(*second, "tipTf"), order[2]);
  EXPECT_EQ(tips().currentTipIdx(), 0) << "past the last tip the list starts over";
  // Compared sorted, so a list put in a new order at the wrap still passes as long as it keeps its
  // three tips.
  EXPECT_EQ(sorted(tips().tips()), sorted(order));
}

TEST_F(LoadingScreensTest, ProgressTextShowsTheFlooredPercentCappedAtOneHundredAndTheSteps) {
  struct Case {
    double ratio;
    int progress, total;
    std::string text;
  };
  // 0.456 gives 45.6 and shows 45, 0.999 shows 99 and not a rounded 100, and 1.7 is cut to 100.
  // Percent and steps are independent: a ratio of 1.0 stands beside 3/42. A total of zero is
  // printed as it is, with nothing divided by it.
  for (const Case& c : {Case{0.456, 12, 42, "45%( 12/42 )"}, Case{1.0, 3, 42, "100%( 3/42 )"},
                        Case{1.7, 42, 42, "100%( 42/42 )"}, Case{0.999, 41, 42, "99%( 41/42 )"},
                        Case{0, 0, 0, "0%( 0/0 )"}}) {
    EXPECT_EQ(LoadingSplash::progressText(c.ratio, c.progress, c.total), c.text);
  }
  auto screen = LoadingSplash::create();
  // Read from the label instead of spelled out, so the check does not depend on what the layout
  // holds.
  const std::string layoutText = textOf(*screen, "progressTf");
  screen->setTotalTaskCnt(42);
  EXPECT_EQ(textOf(*screen, "progressTf"), layoutText) << "the total alone rewrites nothing";
  // Setting the step count rewrites the label with the total stored before; no ratio has been
  // given yet, so it shows 0%.
  screen->setTaskProgressCnt(12);
  EXPECT_EQ(textOf(*screen, "progressTf"), "0%( 12/42 )");
  // The new ratio keeps the counts: 12 and 42 are still in the text.
  screen->setGaugeRatio(0.456);
  EXPECT_EQ(textOf(*screen, "progressTf"), "45%( 12/42 )");
}

TEST_F(LoadingScreensTest, ScreensGoOnTheirParentsUnderTheirNamesAndHideStepsAlwaysFinish) {
  // Run first with no screen up: a hide step that waited for its screen would leave `done` false
  // and hold up the batch behind it.
  run({std::make_shared<HideLoadingSplashTask>(), std::make_shared<HideTransparentSplashTask>(),
       std::make_shared<HidePageLoadingSplashView>(), std::make_shared<ShowLoadingEndAnimationTask>()});
  EXPECT_TRUE(done) << "nothing to hide";

  // `run` only ever sets the flag to true, so without this reset the next check would pass on the
  // earlier batch's result.
  done = false;
  run({std::make_shared<ShowLoadingSplashTask>(), std::make_shared<ShowTransparentSplashTask>(),
       std::make_shared<ShowPageLoadingSplashView>()});
  EXPECT_TRUE(done);
  platform::DisplayObjectContainer& uiRoot = SplashLayers::getInstance().uiRoot();
  // Two screens become children of the root in the order they were shown, above "ui_root"; the
  // page loading view is missing here because it goes inside the UI root.
  EXPECT_EQ(rootNames(), (Texts{"ui_root", "loading", "transparent_loading"}));
  EXPECT_FLOAT_EQ(root->getChildByName("transparent_loading")->alpha(), 0);
  // Stops the test on an empty container, where the index in the next check would be -1.
  ASSERT_GT(uiRoot.numChildren(), 0);
  EXPECT_EQ(uiRoot.getChildAt(uiRoot.numChildren() - 1)->name(), "pageloading");

  done = false;
  run({std::make_shared<HideLoadingSplashTask>(), std::make_shared<HideTransparentSplashTask>(),
       std::make_shared<HidePageLoadingSplashView>()});
  EXPECT_TRUE(done);
  EXPECT_EQ(rootNames(), Texts{"ui_root"});
  EXPECT_EQ(uiRoot.getChildByName("pageloading"), nullptr);
}

TEST_F(LoadingScreensTest, ThePageLoadingViewSpinsTheShippedSpinnerAtTheScreenCentre) {
  // The library is loaded and the main-thread queue drained before the view is made, so that the
  // spinner's clip is there to be found.
  GameAssetManager::getInstance().loadSwf(SWFDomains::EFFECTS, "app:/package/swf/Effects.vlib");
  platform::MainThreadQueue::instance().drain();
  run({std::make_shared<ShowPageLoadingSplashView>()});
  const auto view = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      SplashLayers::getInstance().uiRoot().getChildByName("pageloading"));
  // The dynamic cast gives null for a missing child as well as for one of another type, so this
  // stops the test before either is used.
  ASSERT_TRUE(view);
  ASSERT_EQ(view->numChildren(), 2) << "the dim and the spinner";
  const auto spinner = std::dynamic_pointer_cast<platform::MovieClip>(view->getChildAt(1));
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->numFrames(), 8);
  // Half of the 1280 by 720 screen set by the fixture. With the pivot at half the width, x marks
  // the spinner's middle and not its left edge.
  EXPECT_EQ(spinner->x(), 640);
  EXPECT_EQ(spinner->y(), 360);
  EXPECT_EQ(spinner->pivotX(), spinner->width() / 2);
}

TEST_F(LoadingScreensTest, TransparentScreenTakesTouchesThatWouldReachWhatLiesBelow) {
  bool below = false;
  // The quad covers 0 to 100 on both axes, so the touch at (50, 50) would hit it if nothing lay
  // above. The screen is shown afterwards and so lies on top.
  auto button = root->addChild(std::make_shared<platform::Quad>(100, 100));
  button->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { below = true; });
  run({std::make_shared<ShowTransparentSplashTask>()});
  stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, 50, 50);
  stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, 50, 50);
  EXPECT_FALSE(below);
}

class LoadingVoiceTest : public LoadingScreensTest {
 protected:
  // The base set-up has to come first, as it points the storage root at the folder the library is
  // written to. The library is then loaded and drained before any test taps.
  void SetUp() override {
    LoadingScreensTest::SetUp();
    test::writeBytes(storage.path() / "Sound.vlib",
                     test::sampleLibrary({{"effect_sound_84.mp3", 1}, {"effect_sound_85.mp3", 1},
                                          {"effect_sound_86.mp3", 1}, {"effect_sound_87.mp3", 1}}));
    GameAssetManager::getInstance().loadSwf("sound", "app-storage:/Sound.vlib");
    platform::MainThreadQueue::instance().drain();
    // Kept by the test as well as handed to the mixer, so a test can read what was started and
    // what is still playing.
    device = std::make_shared<platform::SimulatedSoundBackend>();
    platform::SoundMixer::getInstance().setBackend(device);
    tips().loadFromJson({{"Data", {"tip"}}});
  }
  void tap() {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, 640, 360);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, 640, 360);
  }

  std::shared_ptr<platform::SimulatedSoundBackend> device;
};

TEST_F(LoadingVoiceTest, TapsDuringStartUpPlayTheVoiceLinesInTurnIgnoringTapsDuringALine) {
  run({std::make_shared<ShowLoadingSplashTask>()});
  tap();
  EXPECT_EQ(device->playingNames(), Texts{"effect_sound_84.mp3"});
  tap();
  EXPECT_EQ(device->startedCount(), 1) << "a tap during a line is ignored";
  // After 84 the turn goes 85, 86, 87 and back to 84. Each step of 1.1 s outlasts the running
  // line, so the following tap counts and just the new name is playing.
  for (const char* line : {"effect_sound_85.mp3", "effect_sound_86.mp3", "effect_sound_87.mp3", "effect_sound_84.mp3"}) {
    advance(1.1);
    tap();
    EXPECT_EQ(device->playingNames(), Texts{line});
  }
}

TEST_F(LoadingVoiceTest, TapsOutsideStartUpPlayNothing) {
  // The state is changed before the screens go up; the tap that starts a line in the test above
  // then starts none, even with both screens showing.
  GameStateManager::getInstance().setState("in_game");
  run({std::make_shared<ShowLoadingSplashTask>(), std::make_shared<ShowTransparentSplashTask>()});
  tap();
  EXPECT_EQ(device->startedCount(), 0);
}

}  // namespace
}  // namespace velku
