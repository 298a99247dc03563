/*
 * Pins down how the event bus dispatches: handlers are found by the exact event type, run in the
 * order they subscribed, and may change the subscriptions or fire again while a dispatch is
 * running. The tests count calls on small listeners or record values from lambdas. They also fix
 * when handlers share one event object, how an exception leaves Fire, and which subscriptions are
 * refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"

using namespace Implementations::Events;

namespace {

struct Listener {
  EventsManager* bus = nullptr;
  std::vector<int> levels;
  int wins = 0;
  void OnLevelUp(GameplayLevelUp& event) { levels.push_back(event.Level); }
  void OnWon() { ++wins; }
  // Removes itself while the bus is still dispatching to it, so `bus` must be set before the event
  // is fired.
  void OnWonOnce() {
    ++wins;
    bus->Unsubscribe<GameWonEvent>(this, &Listener::OnWonOnce);
  }
};

// Empty on purpose: the two types serve only to show whether inheritance plays a part in finding
// handlers.
struct BaseRecord {};
struct DerivedRecord : BaseRecord {};

}  // namespace

TEST(EventsManager, FireWithoutSubscribersOrAfterAllLeftDoesNothing) {
  EventsManager bus;
  bus.Fire(GameWonEvent{});
  Listener listener;
  bus.Subscribe<GameWonEvent>(&listener, &Listener::OnWon);
  bus.Unsubscribe<GameWonEvent>(&listener, &Listener::OnWon);
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(listener.wins, 0);
  EXPECT_EQ(bus.SubscriberCount<GameWonEvent>(), 0u);
}

TEST(EventsManager, SelfUnsubscribingHandlerRunsOnceAndLaterHandlersStillRun) {
  EventsManager bus;
  Listener once, always;
  once.bus = always.bus = &bus;
  // The self-removing handler comes first, so a dispatch that skipped an entry after the removal
  // would leave `always` at 1 instead of 2.
  bus.Subscribe<GameWonEvent>(&once, &Listener::OnWonOnce);
  bus.Subscribe<GameWonEvent>(&always, &Listener::OnWon);
  bus.Fire(GameWonEvent{});
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(once.wins, 1);
  EXPECT_EQ(always.wins, 2);
}

TEST(EventsManager, HandlerSubscribedDuringDispatchIsCalledFromTheNextFire) {
  EventsManager bus;
  Listener late;
  bool added = false;
  bus.SubscribeWithoutArgument<GameWonEvent>([&] {
    // Without this guard the second fire would subscribe `late` once more.
    if (!added) {
      added = true;
      bus.Subscribe<GameWonEvent>(&late, &Listener::OnWon);
    }
  });
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(late.wins, 0);
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(late.wins, 1);
}

// Subscriptions are not merged: the first fire makes two calls, one entry is then removed, and the
// second fire adds one call for a total of 3.
TEST(EventsManager, SameHandlerTwiceIsCalledTwiceAndOneUnsubscribeLeavesOne) {
  EventsManager bus;
  Listener listener;
  bus.Subscribe<GameWonEvent>(&listener, &Listener::OnWon);
  bus.Subscribe<GameWonEvent>(&listener, &Listener::OnWon);
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(listener.wins, 2);
  bus.Unsubscribe<GameWonEvent>(&listener, &Listener::OnWon);
  bus.Fire(GameWonEvent{});
  EXPECT_EQ(listener.wins, 3);
}

// Removal matches the member function as well as the object, so taking OnWon away leaves OnLevelUp
// subscribed on the same listener.
TEST(EventsManager, TypedAndArgumentlessFormsAreSeparateIdentities) {
  EventsManager bus;
  Listener listener;
  bus.Subscribe<GameplayLevelUp>(&listener, &Listener::OnLevelUp);
  bus.Subscribe<GameplayLevelUp>(&listener, &Listener::OnWon);
  bus.Unsubscribe<GameplayLevelUp>(&listener, &Listener::OnWon);
  bus.Fire(GameplayLevelUp{3});
  EXPECT_EQ(listener.levels, (std::vector<int>{3}));
  EXPECT_EQ(listener.wins, 0);
}

TEST(EventsManager, BaseTypeSubscriberDoesNotHearDerivedFire) {
  EventsManager bus;
  int heard = 0;
  bus.SubscribeWithoutArgument<BaseRecord>([&] { ++heard; });
  bus.Fire(DerivedRecord{});
  EXPECT_EQ(heard, 0);
  bus.Fire(BaseRecord{});
  EXPECT_EQ(heard, 1);
}

// The first handler sets its copy to 99, yet the second still sees 4 and so does the caller.
// BossHealthChangedEvent is shared instead: the 10 written by one handler reaches the next handler
// and the caller's object.
TEST(EventsManager, ValueRecordsAreCopiedPerHandlerAndReferenceRecordsShared) {
  EventsManager bus;
  std::vector<int> seen;
  bus.Subscribe<GameplayLevelUp>([&](GameplayLevelUp& e) {
    seen.push_back(e.Level);
    e.Level = 99;
  });
  bus.Subscribe<GameplayLevelUp>([&](GameplayLevelUp& e) { seen.push_back(e.Level); });
  GameplayLevelUp fired{4};
  bus.Fire(fired);
  EXPECT_EQ(seen, (std::vector<int>{4, 4}));
  EXPECT_EQ(fired.Level, 4);

  BossHealthChangedEvent health(100.0f, 80.0f);
  bus.Subscribe<BossHealthChangedEvent>([](BossHealthChangedEvent& e) { e.CurrentHealth = 10.0f; });
  float second = 0.0f;
  bus.Subscribe<BossHealthChangedEvent>([&](BossHealthChangedEvent& e) { second = e.CurrentHealth; });
  bus.Fire(health);
  EXPECT_EQ(second, 10.0f);
  EXPECT_EQ(health.CurrentHealth, 10.0f);
}

TEST(EventsManager, NestedFireIsDispatchedAtOnceAndAThrowingHandlerStopsTheDispatch) {
  EventsManager bus;
  std::vector<int> order;
  bus.Subscribe<GameplayLevelUp>([&](GameplayLevelUp& e) {
    order.push_back(e.Level);
    // The inner event is handled before this call returns, hence the order 1, then 10 * 2 = 20.
    // The level check keeps the inner fire to level 1.
    if (e.Level == 1) bus.Fire(MergeCardEvent{2});
  });
  bus.Subscribe<MergeCardEvent>([&](MergeCardEvent& e) { order.push_back(10 * e.MergeLevel); });
  bus.Fire(GameplayLevelUp{1});
  EXPECT_EQ(order, (std::vector<int>{1, 20}));

  // An exception passes through Fire to its caller, and the handlers after the throwing one are
  // not run.
  int after = 0;
  bus.SubscribeWithoutArgument<GameWonEvent>([] { throw std::runtime_error("handler failed"); });
  bus.SubscribeWithoutArgument<GameWonEvent>([&] { ++after; });
  EXPECT_THROW(bus.Fire(GameWonEvent{}), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(EventsManager, AHandlerThatCannotBeCalledIsRefusedAtSubscribeAndLeavesTheOthersHeard) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each receives
    // its bus as an argument.
    void (*subscribe)(EventsManager&);
  };
  const Case cases[] = {
      {"empty typed callable",
       [](EventsManager& bus) { bus.Subscribe<GameWonEvent>(std::function<void(GameWonEvent&)>()); }},
      {"empty argumentless callable", [](EventsManager& bus) { bus.SubscribeWithoutArgument<GameWonEvent>({}); }},
      {"null object",
       [](EventsManager& bus) { bus.Subscribe<GameWonEvent>(static_cast<Listener*>(nullptr), &Listener::OnWon); }},
      {"null typed member",
       [](EventsManager& bus) {
         // A real object, so the null member pointer is the only reason left to refuse this
         // subscription.
         static Listener listener;
         bus.Subscribe<GameWonEvent, Listener>(&listener, static_cast<void (Listener::*)(GameWonEvent&)>(nullptr));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventsManager bus;
    Listener before, after;
    bus.Subscribe<GameWonEvent>(&before, &Listener::OnWon);
    // Reaching the line after the call means that the subscription was accepted, which counts as a
    // failure. The exception text must also name the event type, so that the faulty subscription
    // can be found.
    try {
      c.subscribe(bus);
      ADD_FAILURE() << "expected the subscription to be refused";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find("GameWonEvent"), std::string::npos) << error.what();
    }
    // Subscribing after the refusal shows that the bus still works. A count of 2 proves that the
    // refused handler left no entry behind, and the two wins show that both neighbours are called.
    bus.Subscribe<GameWonEvent>(&after, &Listener::OnWon);
    EXPECT_EQ(bus.SubscriberCount<GameWonEvent>(), 2u);
    EXPECT_NO_THROW(bus.Fire(GameWonEvent{}));
    EXPECT_EQ(before.wins + after.wins, 2);
  }
}
