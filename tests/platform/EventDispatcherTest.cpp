/*
 * Checks how an event dispatcher treats its listener list, above all when listeners change it
 * during a dispatch. Removals take effect at once, while additions wait for the next dispatch.
 * Listeners are removed by the id they got at registration, and the rest keep their order. A
 * dispatcher released by its own listener lives until the dispatch returns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

namespace platform {
namespace {

TEST(EventDispatcher, ListenersRunInRegistrationOrderAndMayRemoveThemselves) {
  EventDispatcher dispatcher;
  std::vector<std::string> calls;
  // Declared before the first listener so its lambda can capture it by reference; the real id is
  // filled in before anything is dispatched.
  ListenerId second = 0;
  ListenerId first = dispatcher.addEventListener("tick", [&](Event&) {
    calls.push_back("first");
    dispatcher.removeEventListener(first);
    dispatcher.removeEventListener(second);  // removed during dispatch: not called any more
    dispatcher.addEventListener("tick", [&](Event&) { calls.push_back("added"); });
  });
  second = dispatcher.addEventListener("tick", [&](Event&) { calls.push_back("second"); });
  dispatcher.dispatchEventWith("tick");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  dispatcher.dispatchEventWith("tick");
  // The first run removed both original listeners, which leaves the one it added.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, ManyListenersRemovedStayGoneAndTheRestKeepTheirOrder) {
  EventDispatcher dispatcher;
  std::vector<int> calls;
  std::vector<ListenerId> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(dispatcher.addEventListener("tick", [&calls, i](Event&) { calls.push_back(i); }));
  // Id 4 is removed twice; the repeat must not take a neighbour with it. Listeners 2, 3 and 5
  // remain, and 6 joins behind them.
  for (int i : {1, 4, 0, 4}) dispatcher.removeEventListener(ids[static_cast<std::size_t>(i)]);
  dispatcher.addEventListener("tick", [&calls](Event&) { calls.push_back(6); });
  dispatcher.dispatchEventWith("tick");
  EXPECT_EQ(calls, (std::vector<int>{2, 3, 5, 6}));
  for (int i : {2, 3, 5}) dispatcher.removeEventListener(ids[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(dispatcher.hasEventListener("tick"));
  // Listener 6 is now the sole one left, so a stale id that matched by position or hit the wrong
  // entry would show up here.
  dispatcher.removeEventListener(ids[2]);  // gone already
  EXPECT_TRUE(dispatcher.hasEventListener("tick"));
  calls.clear();
  dispatcher.dispatchEventWith("tick");
  EXPECT_EQ(calls, (std::vector<int>{6}));
}

TEST(EventDispatcher, StopImmediatePropagationSkipsLaterListeners) {
  EventDispatcher dispatcher;
  int later = 0;
  dispatcher.addEventListener("e", [](Event& e) { e.stopImmediatePropagation(); });
  dispatcher.addEventListener("e", [&](Event&) { ++later; });
  dispatcher.dispatchEventWith("e");
  EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, DispatcherReleasedInsideItsHandlerStaysValidUntilReturn) {
  auto owner = std::make_shared<EventDispatcher>();
  std::weak_ptr<EventDispatcher> watch = owner;
  bool ranAfterRelease = false;
  owner->addEventListener("e", [&](Event&) { owner.reset(); });
  owner->addEventListener("e", [&](Event& e) { ranAfterRelease = e.currentTarget() != nullptr && !watch.expired(); });
  // The call goes through a raw pointer because the first listener empties owner while the
  // dispatch is still running.
  auto raw = owner.get();
  raw->dispatchEventWith("e");
  // The second listener ran after the release, with the dispatcher still alive. Once the dispatch
  // has returned, nothing holds it any longer.
  EXPECT_TRUE(ranAfterRelease);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
