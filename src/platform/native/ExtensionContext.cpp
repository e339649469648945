#include "platform/native/ExtensionContext.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/native/StandInPanel.h"

namespace platform {

void ExtensionContext::postStatus(std::string code, std::string level) {
  MainThreadQueue::instance().post([context = weak_from_this(), code = std::move(code), level = std::move(level)] {
    const auto alive = context.lock();
    if (!alive || !alive->listener_) return;
    // A copy: the listener may replace itself while it runs.
    const StatusListener listener = alive->listener_;
    listener(code, level);
  });
}

namespace {

// The offer wall's exit advert and the levels its close reports: leave the game, or stay.
constexpr const char* EXIT_ADVERT_CALL = "interstitial_ad";
constexpr const char* EXIT_ADVERT_CLOSED = "close_interstitial_ad";
constexpr const char* LEAVE = "2";
constexpr const char* STAY = "1";
constexpr int kLeaveButton = 0;

}  // namespace

bool RecordingExtensionContext::call(const ExtensionCall& call) {
  calls_.push_back(call);
  if (call.name == EXIT_ADVERT_CALL) showExitPanel();
  return false;
}

void RecordingExtensionContext::sendStatus(std::string code, std::string level) {
  if (code == EXIT_ADVERT_CLOSED) closeExitPanel();
  postStatus(std::move(code), std::move(level));
}

void RecordingExtensionContext::showExitPanel() {
  if (exitPanel_ != 0) return;
  // A second Back on the panel leaves, as a second press does on the device.
  exitPanel_ = StandInPanel::getInstance().show(
      {"게임 종료", "게임을 종료할까요?", {"종료", "계속하기"}}, kLeaveButton,
      [weak = weak_from_this()](int button) {
        const auto self = std::static_pointer_cast<RecordingExtensionContext>(weak.lock());
        if (!self) return;
        self->exitPanel_ = 0;
        self->postStatus(EXIT_ADVERT_CLOSED, button == kLeaveButton ? LEAVE : STAY);
      });
}

void RecordingExtensionContext::closeExitPanel() {
  StandInPanel::getInstance().close(exitPanel_);
  exitPanel_ = 0;
}

std::shared_ptr<ExtensionContext> RecordingExtensionHost::createContext(const std::string& id) {
  auto context = std::make_shared<RecordingExtensionContext>();
  contexts_[id] = context;
  return context;
}

std::shared_ptr<RecordingExtensionContext> RecordingExtensionHost::context(const std::string& id) const {
  const auto found = contexts_.find(id);
  return found == contexts_.end() ? nullptr : found->second;
}

}  // namespace platform
