// The load-step event's handler list: duplicates, removal of the last equal one, and changes from
// several threads at once.
#include "game/core/load_step_event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

struct Listener {
  std::vector<std::string> heard;
  // Stores an owned string, because a view is good only as long as the text it points to.
  void Hear(std::string_view step) { heard.emplace_back(step); }
  void Other(std::string_view step) { heard.push_back("other:" + std::string(step)); }
};

TEST(LoadStepEvent, HandlersRunPerSubscriptionAndUnsubscribeRemovesTheLastEqualOne) {
  LoadStepEvent event;
  Listener a, b;
  event.Raise("alone");  // only the empty handler
  event.Subscribe(LoadStepHandler::Of<&Listener::Hear>(a));
  event.Subscribe(LoadStepHandler::Of<&Listener::Other>(a));
  event.Subscribe(LoadStepHandler::Of<&Listener::Hear>(a));
  event.Unsubscribe(LoadStepHandler::Of<&Listener::Hear>(b));  // not subscribed: no change
  event.Raise("x");
  // Two subscriptions of the same method give two calls, in the order of subscribing and with
  // Other between them.
  EXPECT_EQ(a.heard, (std::vector<std::string>{"x", "other:x", "x"}));

  a.heard.clear();
  event.Unsubscribe(LoadStepHandler::Of<&Listener::Hear>(a));
  event.Raise("y");
  // Dropping the last Hear leaves Hear, Other. Dropping the first would have given "other:y"
  // before "y".
  EXPECT_EQ(a.heard, (std::vector<std::string>{"y", "other:y"}));
  // The two handlers left plus the empty one that the event starts with.
  EXPECT_EQ(event.HandlerCount(), 3u);
}

TEST(LoadStepEvent, ConcurrentChangesAreNeverLost) {
  LoadStepEvent event;
  constexpr int kThreads = 4, kEach = 500;
  // Sized once and never grown, since the handlers refer to the elements by address.
  std::vector<Listener> listeners(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread adds and removes handlers of its own listener only, so 500 - 250 = 250 remain
      // for each, however the threads interleave.
      for (int i = 0; i < kEach; ++i) event.Subscribe(LoadStepHandler::Of<&Listener::Hear>(listeners[t]));
      for (int i = 0; i < kEach / 2; ++i)
        event.Unsubscribe(LoadStepHandler::Of<&Listener::Hear>(listeners[t]));
    });
  }
  for (auto& th : threads) th.join();
  // 1 + 4 * 500 / 2 = 1001, the empty handler included.
  EXPECT_EQ(event.HandlerCount(), size_t(1 + kThreads * kEach / 2));
  event.Raise("s");
  for (const Listener& l : listeners) EXPECT_EQ(l.heard.size(), size_t(kEach / 2));
}

}  // namespace
}  // namespace game
