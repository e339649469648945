#pragma once

#include <memory>
#include <vector>

#include "batch/BatchProcessManager.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/RootStageView.h"

namespace velku::test {

// The root view on a stage of the design size, the built layouts as "app:/", a fresh storage
// folder, and the main clock driven by hand.
class SplashTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Juggler::main().purge();
    GameConstants::SCREEN_WIDTH = 1280;
    GameConstants::SCREEN_HEIGHT = 720;
    GameConstants::ASSET_WIDTH = 1280;
    GameConstants::ASSET_HEIGHT = 720;
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
    root = std::make_shared<RootStageView>();
    stage->addChild(root);
  }
  void TearDown() override {
    platform::MainThreadQueue::instance().drain();
    platform::Juggler::main().purge();
    stage.reset();
    root.reset();
    CleanStateTest::TearDown();
  }
  static void advance(double seconds) { platform::Juggler::main().advanceTime(seconds); }

  // Starts a batch of the steps; `done` turns true when it completes.
  void run(std::vector<BatchTaskPtr> steps) {
    auto batch = std::make_shared<BatchProcessManager>();
    for (auto& step : steps) batch->addBatchProcess(std::move(step));
    batch->startBatch(nullptr, [this](BatchParamPtr) { done = true; });
  }
  // A one-finger tap at a point of the stage, or at the middle of an object's bounds.
  void tapAt(float x, float y) {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y);
  }
  void tapOn(const platform::DisplayObject& target) {
    const platform::Rectangle bounds = target.getBounds(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
  std::vector<std::string> rootNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < root->numChildren(); ++i) names.push_back(root->getChildAt(i)->name());
    return names;
  }

  TempFolder storage;
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  std::shared_ptr<RootStageView> root;
  bool done = false;
};

}  // namespace velku::test
