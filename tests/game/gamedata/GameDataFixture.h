#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "batch/gamedata/LoadGameDataBatch.h"
#include "data/constants/GameConstants.h"
#include "data/storage/DataLinkageManager.h"
#include "game/splash/SplashFixture.h"
#include "game/startup/StepRunner.h"
#include "platform/storage/StorageRoots.h"

namespace velku::test {

// Runs the step with the parameter object of a batch that is never started, so that a step which
// stays for good is dropped with the test. Returns whether the step finished.
inline bool runInStartUp(const BatchTaskPtr& step, const BatchParamPtr& param) {
  auto batch = std::make_shared<BatchProcessManager>();
  batch->setParam(param);
  batch->addBatchProcess(step);
  return StepRun(step).finished();
}

// The shipped content as "app:/", the resource package unpacked into a fresh "app-storage:/",
// the root view on a stage and the clock driven by hand.
class GameDataTest : public SplashTest {
 protected:
  void SetUp() override {
    SplashTest::SetUp();
    std::filesystem::copy(std::filesystem::path(VELKU_APP_DIR) / "package", downloaded(),
                          std::filesystem::copy_options::recursive);
    freshProcess();
  }
  // The managers and flags of a process that has just started, on the same folders.
  void freshProcess() {
    platform::resetAllSingletonsForTests();
    GameConstants::resetForTests();
    GameConstants::ASSET_WIDTH = 1280;
    GameConstants::ASSET_HEIGHT = 720;
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  }
  void TearDown() override {
    SplashTest::TearDown();
    GameConstants::resetForTests();
  }

  std::filesystem::path downloaded() const { return storage.path() / "downloaded"; }
  std::filesystem::path saveFile() const { return storage.path() / "configs" / "default_uid"; }
  void writeSave(const std::string& content) const {
    std::filesystem::create_directories(saveFile().parent_path());
    std::ofstream(saveFile(), std::ios::binary) << content;
  }

  // Opens the save file as start-up does, then runs the game-data batch until it completes or
  // `seconds` of clock have passed. Returns whether it completed.
  bool loadGameData(double seconds = 5) {
    DataLinkageManager::getInstance().init();
    param = std::make_shared<BatchParam>();
    bool completed = false;
    std::make_shared<LoadGameDataBatch>()->startBatch(param, [&completed](BatchParamPtr) { completed = true; });
    for (double t = 0; t < seconds && !completed; t += 0.1) {
      // As a headless frame does: background work (pictures decoded ahead) is done first.
      platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10));
      platform::MainThreadQueue::instance().drain();
      advance(0.1);
    }
    return completed;
  }

  TempFolder storage;
  BatchParamPtr param;
};

}  // namespace velku::test
