/*
 * Tests the root view together with the application's key and activation events: who becomes the
 * instance, what Back and Escape do while the exit handler is armed, and when the last input time
 * is recorded. Arming with readyToExit and disarming with notReadyToExit decide most outcomes.
 * Tests about activation first run the whole start-up through the fixture, then send deactivation
 * and activation in that order.
 */
#include "view/RootStageView.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "VelkuBakery_Redesigned.h"
#include "data/asset/SoundPlayer.h"
#include "game/view/ShellFixture.h"
#include "platform/core/WallClock.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/native/ExtensionContext.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "tnk/TNK.h"
#include "util/SoundKeyConst.h"

namespace {

using platform::KeyCode;
using platform::NativeApplication;
using velku::RootStageView;

class RootStageViewTest : public velku::test::ShellTest {};

// How often the offer-wall extension was asked to show the exit advert.
long endingAdverts() {
  const auto context = platform::NativeExtensions::getInstance().recorder()->context(velku::TNK::CONTEXT_ID);
  // No context for the extension counts as no adverts shown.
  if (!context) return 0;
  const auto& calls = context->calls();
  return std::count_if(calls.begin(), calls.end(), [](const platform::ExtensionCall& call) {
    return call.name == "interstitial_ad" && call.arguments == std::vector<std::string>{"EndingAd"};
  });
}

TEST_F(RootStageViewTest, FirstRootMadeIsTheInstanceAndReportsReadyOnStage) {
  int ready = 0;
  RootStageView::setReadyCallback([&] { ++ready; });
  auto first = std::make_shared<RootStageView>();
  auto second = std::make_shared<RootStageView>();
  // Making a second root does not replace the first. Construction alone reports nothing; readiness
  // comes when the root joins a stage.
  EXPECT_EQ(&RootStageView::getInstance(), first.get());
  EXPECT_EQ(ready, 0);
  platform::Stage stageOfList(1280, 720);
  stageOfList.addChild(first);
  EXPECT_EQ(ready, 1);
}

TEST_F(RootStageViewTest, BackAndEscapeShowTheExitAdvertEachTimeAndNeverQuit) {
  RootStageView& root = RootStageView::getInstance();
  root.readyToExit();
  root.readyToExit();  // arming again leaves one handler
  for (KeyCode key : {KeyCode::Back, KeyCode::Back, KeyCode::Escape}) {
    // True means the key was handled. While armed, that keeps the application from taking its
    // default action, which is to request an exit, as the last two checks show after disarming.
    EXPECT_TRUE(NativeApplication::getInstance().dispatchKeyDown(key));
  }
  // Three key presses give three adverts although the root was armed twice; a handler registered
  // twice would give six.
  EXPECT_EQ(endingAdverts(), 3);
  EXPECT_FALSE(NativeApplication::getInstance().isExitRequested());

  root.notReadyToExit();
  EXPECT_FALSE(NativeApplication::getInstance().dispatchKeyDown(KeyCode::Back));
  EXPECT_TRUE(NativeApplication::getInstance().isExitRequested());
}

TEST_F(RootStageViewTest, TouchesRecordTheLastInputOnceArmed) {
  const std::int64_t created = platform::wallClock().nowMs();
  RootStageView& root = RootStageView::getInstance();
  platform::wallClock().advanceMs(5000);
  root.dispatchEventWith(platform::TouchEvent::TOUCH, true);
  // Before arming, the touch five seconds later leaves the time at the root's creation. The same
  // touch after arming moves it to created + 5000.
  EXPECT_EQ(root.lastInput(), created);
  root.readyToExit();
  root.dispatchEventWith(platform::TouchEvent::TOUCH, true);
  EXPECT_EQ(root.lastInput(), created + 5000);
}

TEST_F(RootStageViewTest, DeactivationPausesAndActivationResumesAndRearms) {
  startUp(1280, 720);
  NativeApplication& application = NativeApplication::getInstance();
  velku::VelkuBakery_Redesigned::installActivationHandlers();  // a second install changes nothing
  // Disarms the root, drops the focus and leaves full screen, so that the checks after activation
  // can pass only if activation restores each of them.
  RootStageView::getInstance().notReadyToExit();
  stage->blur();
  window.fullScreen = false;

  application.dispatchActivation(false);
  EXPECT_TRUE(application.isRuntimePaused());
  const int framesBefore = window.frames;

  application.dispatchActivation(true);
  EXPECT_FALSE(application.isRuntimePaused());
  EXPECT_EQ(window.frames, framesBefore + 1);  // one frame at once
  EXPECT_TRUE(window.fullScreen);
  EXPECT_TRUE(stage->hasFocus());
  EXPECT_TRUE(application.dispatchKeyDown(KeyCode::Back));
  // One key press gives one advert, so the repeated install did not double the handlers.
  EXPECT_EQ(endingAdverts(), 1);
}

TEST_F(RootStageViewTest, TheBackKeyClicksAndActivationBringsTheMainMusicBackAfterASceneTune) {
  auto device = std::make_shared<platform::SimulatedSoundBackend>();
  // The device goes in before start-up so that it also receives the main music started there.
  platform::SoundMixer::getInstance().setBackend(device);
  startUp(1280, 720);
  NativeApplication& application = NativeApplication::getInstance();
  using Names = std::vector<std::string>;
  // Swaps the main music for a scene tune under another sound key. Deactivation silences it, and
  // activation starts the main music, not the tune that was playing.
  velku::SoundPlayer::stopSound(velku::SoundKeyConst::BGM);
  velku::SoundPlayer::playSound("bgm_2.mp3", true, velku::SoundKeyConst::NOVEL_BGM);

  application.dispatchActivation(false);
  EXPECT_TRUE(device->playingNames().empty());
  application.dispatchActivation(true);
  EXPECT_EQ(device->playingNames(), Names{"bgm_1.mp3"});

  application.dispatchKeyDown(KeyCode::Back);
  // The click plays over the music without stopping it.
  EXPECT_EQ(device->playingNames(), (Names{"bgm_1.mp3", "effect_sound_92.mp3"}));
}

}  // namespace
