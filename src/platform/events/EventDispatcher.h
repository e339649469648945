#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

using ListenerId = std::uint64_t;

// Synchronous event dispatch in registration order. Dispatch works on a snapshot of the
// listeners, so a listener may add or remove listeners (itself included) while it runs: a listener
// removed during a dispatch is not called afterwards, one added is called from the next dispatch.
// While a dispatch runs, the dispatcher (when owned by a shared_ptr) and every object of the
// bubble chain are kept alive, so a handler may dispose or release the object it runs on.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(const std::string& type, Listener listener);
  void removeEventListener(ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Sends the event to this object's listeners and, when it bubbles, to each ancestor's in turn.
  // The chain of ancestors is fixed before the first listener runs.
  void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

 protected:
  // The next object of the bubble chain; only display objects have one.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }

 private:
  struct Registration {
    ListenerId id;
    Listener fn;
    bool removed = false;
  };
  using RegistrationPtr = std::shared_ptr<Registration>;
  // The listeners of one type in id order. A removed one stays, marked, until removed ones are
  // half of them, so that removing many listeners of a long list takes linear time.
  struct Listeners {
    std::vector<RegistrationPtr> all;
    std::size_t removed = 0;
  };

  void invokeListeners(Event& event);
  bool anyListensAlongChain(const std::string& type, bool bubbles) const;
  // Runs the listeners along the chain for an event already aimed at this dispatcher.
  void deliver(Event& event);

  std::unordered_map<std::string, Listeners> listeners_;
};

}  // namespace platform
