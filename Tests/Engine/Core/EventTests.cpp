/*
 * Checks what an Event does when handlers change the subscriber list, raise again or throw while a
 * Raise is running. Handlers append to a local vector or bump a counter, and the record is
 * compared after one or more raises. Together the tests expect a dispatch to serve the subscribers
 * present when it began, so additions and removals take effect from the next Raise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

using Engine::Event;
using Engine::SubscriptionToken;

TEST(Event, DispatchesInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Raise(1, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, HandlerThatUnsubscribesItselfRunsOnceAndOthersStillRun) {
  Event<> event;
  int self = 0, other = 0;
  SubscriptionToken token;
  // The token is declared first because the handler captures it by reference and reads it only
  // during Raise, after this assignment.
  token = event.Subscribe([&] {
    ++self;
    event.Unsubscribe(token);
  });
  event.Subscribe([&] { ++other; });
  event.Raise();
  event.Raise();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(other, 2);
}

TEST(Event, HandlerRemovedDuringDispatchIsStillCalledByThatDispatch) {
  Event<> event;
  std::vector<int> calls;
  SubscriptionToken second;
  event.Subscribe([&] {
    calls.push_back(1);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Raise();
  event.Raise();
  // The first raise records 1, 2 although handler 1 has already removed handler 2; the second adds
  // only 1.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST(Event, HandlerAddedDuringDispatchIsFirstCalledByTheNextOne) {
  Event<> event;
  int added = 0;
  bool subscribed = false;
  event.Subscribe([&] {
    if (!subscribed) {
      subscribed = true;
      event.Subscribe([&] { ++added; });
    }
  });
  event.Raise();
  EXPECT_EQ(added, 0);
  event.Raise();
  EXPECT_EQ(added, 1);
}

TEST(Event, NestedRaiseIsDispatchedAtOnce) {
  Event<int> event;
  std::vector<int> calls;
  event.Subscribe([&](int depth) {
    calls.push_back(depth);
    if (depth == 0) event.Raise(1);
    calls.push_back(-depth);
  });
  event.Raise(0);
  // Raise(1) finishes between the two pushes of depth 0: 0, then 1 and -1, then -0, which is 0.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, -1, 0}));
}

TEST(Event, ThrowingHandlerStopsDispatchAndReachesRaiser) {
  Event<> event;
  int after = 0;
  event.Subscribe([] { throw std::runtime_error("boom"); });
  event.Subscribe([&] { ++after; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(Event, DuplicateSubscriptionsAreAllowedAndOneUnsubscribeRemovesOne) {
  Event<> event;
  int calls = 0;
  auto handler = [&] { ++calls; };
  SubscriptionToken first = event.Subscribe(handler);
  event.Subscribe(handler);
  event.Raise();
  EXPECT_EQ(calls, 2);
  // Both subscriptions share one lambda, so only the token tells them apart: 2 calls, then 1 more
  // makes 3.
  event.Unsubscribe(first);
  event.Raise();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(Event, SubscriberWhoseOwnerIsGoneIsNeverCalled) {
  Event<> event;
  bool alive = true;
  int calls = 0;
  event.Subscribe([&] { ++calls; }, [&] { return alive; });
  event.Raise();
  alive = false;
  event.Raise();
  EXPECT_EQ(calls, 1);
}
