/*
 * Keeps the first root constructed as the shared instance, runs the ready callback once that root
 * reaches the stage, and while armed turns Back or Escape into a sound and an exit advert. The
 * callback is looked up when the stage event fires, so it has to be set before the root is added.
 * Touch times are recorded only between readyToExit() and notReadyToExit().
 */
#include "view/RootStageView.h"

#include "data/asset/SoundPlayer.h"
#include "platform/app/KeyboardEvent.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Singleton.h"
#include "platform/core/WallClock.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"
#include "tnk/TnkADManager.h"

namespace velku {
namespace {

RootStageView* instance = nullptr;

// Process state of the root class, dropped with the other singletons in tests.
struct RootClassState : platform::Singleton<RootClassState> {
  RootClassState() = default;
  std::function<void()> readyCallback;
  // A root that getInstance() had to make itself.
  std::shared_ptr<RootStageView> madeOnRequest;
};

}  // namespace

RootStageView::RootStageView() : lastInput_(platform::wallClock().nowMs()) {
  if (!instance) instance = this;
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) { onAddedToStage(); });
}

RootStageView::~RootStageView() {
  // The key listener sits on the application object and captures this, so left in place it would
  // call into a destroyed view.
  notReadyToExit();
  if (instance == this) instance = nullptr;
}

RootStageView& RootStageView::getInstance() {
  // The constructor sets instance itself; madeOnRequest just keeps the new root alive.
  if (!instance) RootClassState::getInstance().madeOnRequest = std::make_shared<RootStageView>();
  return *instance;
}

void RootStageView::setReadyCallback(std::function<void()> callback) {
  RootClassState::getInstance().readyCallback = std::move(callback);
}

void RootStageView::onAddedToStage() {
  // A copy: the callback may replace itself while it runs.
  if (auto ready = RootClassState::getInstance().readyCallback) ready();
}

void RootStageView::readyToExit() {
  // A listener id of 0 means unarmed, which keeps a second call from registering a duplicate.
  if (!keyListener_) {
    keyListener_ = platform::NativeApplication::getInstance().addEventListener(
        platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& event) { onKeyDown(event); });
  }
  if (!touchListener_) {
    touchListener_ = addEventListener(platform::TouchEvent::TOUCH,
                                      [this](platform::Event&) { lastInput_ = platform::wallClock().nowMs(); });
  }
}

void RootStageView::notReadyToExit() {
  if (keyListener_) platform::NativeApplication::getInstance().removeEventListener(keyListener_);
  if (touchListener_) removeEventListener(touchListener_);
  keyListener_ = touchListener_ = 0;
}

void RootStageView::onKeyDown(platform::Event& event) {
  auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
  if (!key || (key->keyCode() != platform::KeyCode::Back && key->keyCode() != platform::KeyCode::Escape)) return;
  SoundPlayer::playSound("effect_sound_92.mp3");
  // The game never closes on Back: the exit advert decides.
  key->preventDefault();
  // Handlers registered later on the application do not see this key press.
  key->stopImmediatePropagation();
  TnkADManager::getInstance().showEndingAd();
}

}  // namespace velku
