#pragma once

// The whole game started in this process as the application starts it, on a storage folder of the
// benchmark's, and torn down whole afterwards: what the start-up and visit benchmarks play.
#include <filesystem>
#include <memory>

#include "StorageFolder.h"
#include "VelkuBakery_Redesigned.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeStage.h"
#include "platform/app/NativeWindow.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"

namespace bench {

// Shows frames nowhere; the benchmark draws them itself where it measures drawing.
class NoWindow : public platform::NativeWindow {
 public:
  void setFullScreen(bool) override {}
  void present(platform::Stage&, std::chrono::steady_clock::time_point) override {}
  bool screenshot(platform::Stage*, const std::filesystem::path&) override { return false; }
};

class GameInProcess {
 public:
  explicit GameInProcess(const std::filesystem::path& storage) {
    platform::resetAllSingletonsForTests();
    velku::GameConstants::resetForTests();
    // The new player's opening waits for the player's taps; the game's own work is measured.
    velku::GameConstants::SKIP_INTRO_EVENT = true;
    platform::StorageRoots::configure(VELKU_APP_DIR, storage);
  }
  ~GameInProcess() {
    platform::MainThreadQueue::instance().drain();
    platform::waitForStorageThread();
    platform::Juggler::main().purge();
    stage_.reset();
    platform::resetAllSingletonsForTests();
    velku::GameConstants::resetForTests();
  }
  GameInProcess(const GameInProcess&) = delete;
  GameInProcess& operator=(const GameInProcess&) = delete;

  // Starts the application on a stage of that size.
  void launch(int width, int height) {
    stage_ = std::make_unique<platform::NativeStage>(window_, width, height);
    game_.onApplicationComplete(*stage_);
  }
  // The stage the display list draws once it has started, else none.
  platform::Stage* shownStage() const {
    platform::DisplayList* displayList = stage_ ? stage_->displayList() : nullptr;
    return displayList && displayList->isStarted() ? &displayList->stage() : nullptr;
  }
  static bool inPlay() { return velku::GameStateManager::getInstance().state() == velku::GameStateConstants::IN_GAME_STATE; }

 private:
  NoWindow window_;
  velku::VelkuBakery_Redesigned game_;
  std::unique_ptr<platform::NativeStage> stage_;
};

}  // namespace bench
