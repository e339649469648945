/*
 * Stores listeners by type and runs them for an object and, for bubbling events, its ancestors.
 * Both dispatch entry points first check whether anything listens, then share one delivery
 * routine. Registrations are shared between the live lists and the snapshots of running
 * dispatches, so marking one as removed reaches both.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform {

namespace {
// One counter serves every dispatcher, so an id given to another dispatcher matches nothing here.
// Ids start at 1.
ListenerId nextListenerId() {
  static ListenerId next = 0;
  return ++next;
}
}  // namespace

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  const ListenerId id = nextListenerId();
  listeners_[type].all.push_back(std::make_shared<Registration>(Registration{id, std::move(listener)}));
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  // Ids only grow, so each list is in id order.
  for (auto& [type, list] : listeners_) {
    auto& all = list.all;
    const auto it = std::lower_bound(all.begin(), all.end(), id,
                                     [](const RegistrationPtr& r, ListenerId wanted) { return r->id < wanted; });
    if (it == all.end() || (*it)->id != id) continue;
    // Returning here keeps a repeated removal from being counted twice.
    if ((*it)->removed) return;
    (*it)->removed = true;
    // With five listeners, two removals only mark (4 < 5); the third (6 >= 5) erases all three.
    if (2 * ++list.removed >= all.size()) {
      std::erase_if(all, [](const RegistrationPtr& r) { return r->removed; });
      list.removed = 0;
    }
    return;
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  // A running dispatch may still hold these in its snapshot; the mark is what stops it calling
  // them.
  for (auto& r : it->second.all) r->removed = true;
  listeners_.erase(it);
}

void EventDispatcher::removeEventListeners() {
  for (auto& [type, list] : listeners_)
    for (auto& r : list.all) r->removed = true;
  listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  return it != listeners_.end() && it->second.all.size() > it->second.removed;
}

bool EventDispatcher::anyListensAlongChain(const std::string& type, bool bubbles) const {
  for (const EventDispatcher* d = this; d != nullptr; d = bubbles ? d->bubbleParent() : nullptr)
    if (!d->listeners_.empty() && d->hasEventListener(type)) return true;
  return false;
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // Clearing both flags lets the same event object be dispatched again after a listener stopped
  // it.
  event.stopsPropagation_ = false;
  event.stopsImmediatePropagation_ = false;
  // Most display objects listen to nothing: such a dispatch needs no snapshot of the chain.
  if (anyListensAlongChain(event.type(), event.bubbles())) deliver(event);
}

void EventDispatcher::deliver(Event& event) {
  // Holding shared references defers the destruction of anything released by a handler.
  std::vector<std::shared_ptr<EventDispatcher>> keepAlive;
  std::vector<EventDispatcher*> chain{this};
  if (event.bubbles())
    for (EventDispatcher* p = bubbleParent(); p != nullptr; p = p->bubbleParent()) chain.push_back(p);
  // An object not owned by a shared_ptr gives an empty lock and is simply not held.
  for (EventDispatcher* d : chain)
    if (auto strong = d->weak_from_this().lock()) keepAlive.push_back(std::move(strong));

  for (EventDispatcher* d : chain) {
    event.currentTarget_ = d;
    d->invokeListeners(event);
    // Checked between objects, so stopPropagation still lets the current object's remaining
    // listeners run.
    if (event.stopsPropagation()) break;
  }
  event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
  // Without a listener no event is built and the payload is dropped.
  if (!anyListensAlongChain(type, bubbles)) return;
  Event event(type, bubbles, std::move(data));
  event.target_ = this;
  deliver(event);
}

void EventDispatcher::invokeListeners(Event& event) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end()) return;
  // After this copy the loop no longer needs `it`, which a listener may invalidate by adding or
  // removing types.
  const std::vector<RegistrationPtr> snapshot = it->second.all;
  for (const RegistrationPtr& r : snapshot) {
    if (r->removed) continue;
    r->fn(event);
    if (event.stopsImmediatePropagation()) break;
  }
}

}  // namespace platform
