#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "VelkuBakery_Redesigned.h"
#include "batch/startup/EntryBatch.h"
#include "data/GameStateManager.h"
#include "data/constants/GameConstants.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/NativeStage.h"
#include "platform/app/NativeWindow.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Logger.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"
#include "view/RootStageView.h"

namespace velku::test {

// Stands in for the window: records full-screen switches and frames shown.
class FakeWindow : public platform::NativeWindow {
 public:
  void setFullScreen(bool on) override { fullScreen = on; }
  void present(platform::Stage&, std::chrono::steady_clock::time_point) override { ++frames; }
  bool screenshot(platform::Stage*, const std::filesystem::path&) override { return true; }
  bool fullScreen = false;
  int frames = 0;
};

// A native stage of a given size with its log lines captured.
class ShellTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Logger::setSink([this](platform::LogLevel, std::string_view tag, std::string_view message) {
      log.push_back(std::string(tag) + ": " + std::string(message));
    });
  }
  void TearDown() override {
    platform::Juggler::main().purge();
    stage.reset();
    CleanStateTest::TearDown();
  }
  // Runs the start-up batch on a stage of w x h pixels, on the shipped content and a fresh
  // storage folder, to its end: the terms notice is confirmed by the stand-in, the web requests
  // answer empty, the fades run on the clock and the package is written by the worker thread.
  void startUp(int w, int h) {
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
    // The new player's opening waits for taps; its own tests play it.
    GameConstants::SKIP_INTRO_EVENT = true;
    stage = std::make_unique<platform::NativeStage>(window, w, h);
    VelkuBakery_Redesigned::installStartHooks();
    std::make_shared<EntryBatch>(*stage)->startBatch();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GameStateManager::getInstance().state() != GameStateConstants::IN_GAME_STATE &&
           std::chrono::steady_clock::now() < giveUp) {
      platform::MainThreadQueue::instance().drain();
      platform::Juggler::main().advanceTime(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(GameStateManager::getInstance().state(), GameStateConstants::IN_GAME_STATE) << "start-up ended";
  }
  int countLog(const std::string& line) const {
    int count = 0;
    for (const std::string& entry : log) count += entry == line ? 1 : 0;
    return count;
  }

  TempFolder storage;
  FakeWindow window;
  std::unique_ptr<platform::NativeStage> stage;
  std::vector<std::string> log;
};

}  // namespace velku::test
