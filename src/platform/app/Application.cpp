/*
 * Runs the program frame by frame on a backend chosen once in run: an offscreen picture or a
 * window. run builds the stage on that backend, lets the caller fill it, and repeats frame until
 * that yields an exit status. Events and script commands come first in a frame, so their effects
 * reach the same frame's animation step and picture. The other methods carry out what the script
 * asks for, such as touches and screenshots.
 */
#include "platform/app/Application.h"

#include <iostream>

#include "platform/anim/Juggler.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/WindowBackend.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/native/StandInPanel.h"
#include "platform/storage/FileStorage.h"
#include "platform/sound/SoundBackend.h"

namespace platform {
namespace {

// The one finger of the script, the same as the mouse's.
constexpr std::int64_t kScriptFinger = 0;

}  // namespace

void reportFailure(const std::string& message) { std::cerr << "velku-bakery: " << message << std::endl; }

Application::Application(const LaunchOptions& options, std::optional<std::vector<ScriptLine>> script)
    : options_(options) {
  // Without a script the runner stays empty, and only an exit request ends the loop.
  if (script) script_.emplace(std::move(*script), static_cast<ScriptHost&>(*this));
}

// Drops the stage while the backend it was built on and all other members still exist.
Application::~Application() { stage_.reset(); }

int Application::run(const std::function<void(NativeStage&)>& start) {
  if (options_.headless) {
    auto headless = std::make_unique<HeadlessBackend>(options_.width, options_.height, options_.clockStartMs);
    if (!headless->valid()) {
      reportFailure("cannot make an offscreen picture of " + std::to_string(options_.width) + "x" +
                    std::to_string(options_.height));
      return kFailure;
    }
    backend_ = std::move(headless);
  } else {
    auto window = std::make_unique<WindowBackend>(options_.width, options_.height);
    if (!window->valid()) {
      reportFailure(window->error());
      return kFailure;
    }
    backend_ = std::move(window);
    // Headless runs keep the simulated sound device, timed by the animation clock.
    SoundMixer::getInstance().openAudioDevice();
  }
  stage_ = std::make_unique<NativeStage>(*backend_, backend_->drawableWidth(), backend_->drawableHeight());
  start(*stage_);
  for (;;) {
    // An empty result means go on. A frame that ends the run returns before its own drain, so work
    // still queued gets its last chance here, and the storage wait comes after it.
    if (std::optional<int> status = frame()) {
      // What the last frame asked to save is written before the run ends.
      MainThreadQueue::instance().drain();
      waitForStorageThread();
      return *status;
    }
  }
}

// The exit status once the run is over.
std::optional<int> Application::frame() {
  NativeApplication& application = NativeApplication::getInstance();
  backend_->pollEvents(*stage_);
  if (application.isExitRequested()) return kSuccess;

  const double seconds = backend_->nextFrame();
  // Taken after nextFrame has returned, so the time handed to present does not include that wait.
  const auto began = std::chrono::steady_clock::now();
  if (script_) {
    // The script gets the full frame time, while animations get the capped step: after a 0.5 s
    // frame the script has moved on 0.5 s and the juggler 0.1 s. A failure here wins over an exit
    // requested by the same frame's commands.
    switch (script_->frame(seconds)) {
      case ScriptRunner::Status::Running:
        break;
      case ScriptRunner::Status::Failed:
        reportFailure(script_->failure());
        return kFailure;
      case ScriptRunner::Status::Finished:
      case ScriptRunner::Status::Quit:
        return kSuccess;
    }
  }
  // Asked again because a script command may have requested the exit since the first check.
  if (application.isExitRequested()) return kSuccess;
  // Queued work waits and the animation clock stands still during a pause, so tweens resume where
  // they stopped.
  if (application.isRuntimePaused()) return std::nullopt;

  MainThreadQueue::instance().drain();
  Juggler::main().advanceTime(animationStep(seconds));
  // Until a display list exists and has started, frames pass without drawing.
  if (DisplayList* displayList = stage_->displayList(); displayList && displayList->isStarted()) {
    backend_->present(displayList->stage(), began);
  }
  return std::nullopt;
}

void Application::pointer(Pointer phase, float x, float y) {
  Stage* displayStage = stage();
  if (!displayStage) return;
  // The phase is used as an index, so this order must match the enumerators of Pointer.
  static constexpr TouchPhase phases[] = {TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED};
  // Script points come in design units: half of kDesignWidth lands at half the stage's width,
  // whatever its size.
  displayStage->touchProcessor().onTouch(kScriptFinger, phases[static_cast<int>(phase)],
                                                x * static_cast<float>(stage_->stageWidth()) / kDesignWidth,
                                                y * static_cast<float>(stage_->stageHeight()) / kDesignHeight);
}

void Application::backKey() {
  if (!StandInPanel::getInstance().takeEscape()) NativeApplication::getInstance().dispatchKeyDown(KeyCode::Back);
}

bool Application::screenshot(const std::filesystem::path& file) { return backend_->screenshot(stage(), file); }

Stage* Application::stage() {
  // Needs the native stage that run creates. The result is null while there is no display list, so
  // callers check it; screenshot passes it on as it is.
  DisplayList* displayList = stage_->displayList();
  return displayList ? &displayList->stage() : nullptr;
}

void Application::print(const std::string& text) { std::cout << text << std::endl; }

}  // namespace platform
