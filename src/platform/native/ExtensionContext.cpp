#include "platform/native/ExtensionContext.h"

#include "platform/core/MainThreadQueue.h"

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

bool RecordingExtensionContext::call(const ExtensionCall& call) {
  calls_.push_back(call);
  return false;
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
