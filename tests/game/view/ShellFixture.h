#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/startup/EntryBatch.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/NativeStage.h"
#include "platform/app/NativeWindow.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Logger.h"
#include "support/TestSupport.h"
#include "view/RootStageView.h"

namespace velku::test {

// Stands in for the window: records full-screen switches and frames shown.
class FakeWindow : public platform::NativeWindow {
 public:
  void setFullScreen(bool on) override { fullScreen = on; }
  void present(platform::Stage&) override { ++frames; }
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
  // Runs the start-up batch on a stage of w x h pixels through the logo's fade and the terms
  // notice, which the stand-in confirms on the next frame.
  void startUp(int w, int h) {
    stage = std::make_unique<platform::NativeStage>(window, w, h);
    std::make_shared<EntryBatch>(*stage)->startBatch();
    platform::Juggler::main().advanceTime(1);
    platform::MainThreadQueue::instance().drain();
  }
  int countLog(const std::string& line) const {
    int count = 0;
    for (const std::string& entry : log) count += entry == line ? 1 : 0;
    return count;
  }

  FakeWindow window;
  std::unique_ptr<platform::NativeStage> stage;
  std::vector<std::string> log;
};

}  // namespace velku::test
