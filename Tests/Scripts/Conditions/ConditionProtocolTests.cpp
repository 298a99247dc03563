/*
 * Pins down when conditions report satisfaction, go inactive, copy themselves and survive being
 * saved. Most tests build a small condition tree, wrap it in Watched, push new values into Counter
 * leaves and compare the running number of OnSatisfied reports. The order inject, subscribe,
 * initialise matters, because a condition that already holds reports during Initialize. The
 * remaining tests work on JSON records and first register the condition types in the shared
 * TypeRegistry, since a record names its classes by "$type".
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Conditions/Basics/AndCondition.h"
#include "Conditions/Basics/BiggerCondition.h"
#include "Conditions/Basics/BiggerOrEqualCondition.h"
#include "Conditions/Basics/EqualCondition.h"
#include "Conditions/Basics/NotCondition.h"
#include "Conditions/Basics/NotEqualCondition.h"
#include "Conditions/Basics/OrCondition.h"
#include "Conditions/Basics/SmallerCondition.h"
#include "Conditions/Basics/SmallerOrEqualCondition.h"
#include "Conditions/Basics/VoidCondition.h"
#include "Conditions/Installers/ConditionsTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace {

using namespace Implementations::Conditions;

// A counting condition driven by the test: at least `target`.
class Counter final : public BiggerOrEqualCondition<int> {
 public:
  // The start value goes in through the direct setter before Initialize, so it is judged at
  // initialise. Counter(3, 4) already holds at that point and is expected to report once without
  // any Set.
  Counter(int target = 3, int current = 0, bool repeatable = false) {
    SetSatisfyingValue(target);
    SetCurrentValueDirectly(current);
    SetRepeatable(repeatable);
  }
  // Goes through SetCurrentValue, not the direct setter of the constructor, because the tests rely
  // on this path to raise OnChanged and OnSatisfied.
  void Set(int value) { SetCurrentValue(value); }
};

// No service is registered because the conditions here need none. What matters is having a
// resolver to pass to Condition::Inject, which a NotCondition must have gone through before
// Initialize.
std::unique_ptr<Engine::Resolver> EmptyScope() {
  Engine::ContainerBuilder builder;
  return builder.Build();
}

// Injects, subscribes a counter of OnSatisfied, then initialises (the tasks' order).
struct Watched {
  std::shared_ptr<Condition> condition;
  int satisfied = 0;
  // The handler captures this and is not unsubscribed, so a Watched must stay at its address for
  // as long as its condition can still raise OnSatisfied.
  explicit Watched(std::shared_ptr<Condition> c) : condition(std::move(c)) {
    auto scope = EmptyScope();
    Condition::Inject(*scope, *condition);
    // Subscribing after Initialize would lose the reports made while initialising, for example
    // both reports of a repeatable VoidCondition. The handler also checks that the event passes
    // the watched root and not a child that caused the change.
    condition->OnSatisfied.Subscribe([this](Condition& raised) {
      EXPECT_EQ(&raised, condition.get());
      ++satisfied;
    });
    condition->Initialize();
  }
};

// One row of the protocol table: how to build the tree, the reports expected from initialising it,
// and the value changes that follow.
struct ProtocolCase {
  const char* name;
  // Returns the root and appends the leaves that the steps will drive. The pointers in drivers do
  // not own anything; the returned tree has to keep those counters alive.
  std::function<std::shared_ptr<Condition>(std::vector<Counter*>& drivers)> make;
  int afterInitialize;
  // Each step sets one driver's value and states the total of OnSatisfied after it.
  struct Step {
    // Index into drivers, in the order in which the Drive calls ran.
    int driver;
    int value;
    // A running total that includes the reports from initialise, so a step that must stay silent
    // repeats the previous number.
    int total;
  };
  std::vector<Step> steps;
};

// Records a raw pointer for the steps and returns the owning one. The caller must put the result
// into the tree, otherwise the recorded pointer dangles.
std::shared_ptr<Counter> Drive(std::vector<Counter*>& drivers, int target, int current = 0, bool repeatable = false) {
  auto counter = std::make_shared<Counter>(target, current, repeatable);
  drivers.push_back(counter.get());
  return counter;
}

// Changes and returns the same object, which lets a table row build a repeatable condition in a
// single expression.
std::shared_ptr<Condition> Repeatable(std::shared_ptr<Condition> condition) {
  condition->SetRepeatable(true);
  return condition;
}

TEST(ConditionProtocolTest, OnSatisfiedCountsFollowTheProtocol) {
  const std::vector<ProtocolCase> cases = {
      {"one-shot value reports once", [](auto& d) { return Drive(d, 3); }, 0, {{0, 3, 1}, {0, 4, 1}, {0, 1, 1}, {0, 5, 1}}},
      {"repeatable value reports at every satisfying set, unchanged values too",
       [](auto& d) { return Drive(d, 3, 0, true); }, 0, {{0, 3, 1}, {0, 3, 2}, {0, 1, 2}, {0, 5, 3}}},
      {"value already holding at initialise", [](auto& d) { return Drive(d, 3, 4); }, 1, {{0, 9, 1}}},
      {"repeatable Not over a failing value: once at start, then per failing change",
       [](auto& d) { return std::make_shared<NotCondition>(Drive(d, 3, 0, true)); }, 1, {{0, 1, 2}, {0, 3, 2}, {0, 2, 3}}},
      {"a one-shot child satisfied under a Not goes silent, and so does the Not",
       [](auto& d) { return std::make_shared<NotCondition>(Drive(d, 3)); }, 1, {{0, 3, 1}, {0, 2, 1}}},
      {"one-shot Not over a holding value stays silent at start",
       [](auto& d) {
         // The driver starts at 5 against a target of 3, so the Not fails at initialise. The
         // driver is repeatable because a one-shot counter would go inactive once satisfied and
         // later sets would no longer reach the Not.
         auto n = std::make_shared<NotCondition>(Drive(d, 3, 5, true));
         // A new NotCondition is repeatable, as the round-trip test shows, so one-shot behaviour
         // has to be asked for. Setting 1 then gives the single report, and setting 0 adds none
         // although the Not still holds.
         n->SetRepeatable(false);
         return n;
       },
       0, {{0, 1, 1}, {0, 0, 1}}},
      {"one-shot Not over a failing value reports once",
       [](auto& d) {
         auto n = std::make_shared<NotCondition>(Drive(d, 3));
         n->SetRepeatable(false);
         return n;
       },
       1, {{0, 1, 1}}},
      {"empty And holds at its own initialise", [](auto&) { return std::make_shared<AndCondition>(); }, 1, {}},
      {"repeatable empty And reports at its first and last check",
       [](auto&) { return Repeatable(std::make_shared<AndCondition>()); }, 2, {}},
      {"empty Or never holds", [](auto&) { return Repeatable(std::make_shared<OrCondition>()); }, 0, {}},
      {"And waits for every child",
       [](auto& d) {
         // Braced lists are evaluated left to right, so driver 0 has target 3 and driver 1 has
         // target 2. Setting driver 0 to 3 leaves the second child at 0 and reports nothing;
         // setting driver 1 to 2 completes the And.
         return std::make_shared<AndCondition>(std::vector<std::shared_ptr<Condition>>{Drive(d, 3), Drive(d, 2)});
       },
       0, {{0, 3, 0}, {1, 2, 1}, {1, 5, 1}}},
      {"Or holds with one child and then goes inactive with its children",
       [](auto& d) {
         // Driver 1 reaches its target of 2 and satisfies the Or. Driver 0 reaching 3 afterwards
         // must not raise a second report.
         return std::make_shared<OrCondition>(std::vector<std::shared_ptr<Condition>>{Drive(d, 3), Drive(d, 2)});
       },
       0, {{1, 2, 1}, {0, 3, 1}}},
      {"one-shot VoidCondition", [](auto&) { return std::make_shared<VoidCondition>(); }, 1, {}},
      {"repeatable VoidCondition reports twice at initialise",
       [](auto&) { return Repeatable(std::make_shared<VoidCondition>()); }, 2, {}},
      {"a copy of a repeatable VoidCondition is one-shot",
       [](auto&) { return Repeatable(std::make_shared<VoidCondition>())->CopyInstance(); }, 1, {}},
  };
  for (const ProtocolCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Counter*> drivers;
    // Building the tree fills drivers, and watched then owns the tree through the loop below,
    // which keeps the raw pointers valid.
    Watched watched(c.make(drivers));
    EXPECT_EQ(watched.satisfied, c.afterInitialize);
    for (const auto& step : c.steps) {
      drivers.at(step.driver)->Set(step.value);
      // Compared after each step and not just at the end, so a report that comes too early or too
      // late is pinned to the step that caused it.
      EXPECT_EQ(watched.satisfied, step.total) << "after setting driver " << step.driver << " to " << step.value;
    }
  }
}

TEST(ConditionProtocolTest, OneShotValueFreezesAndGoesInactive) {
  auto counter = std::make_shared<Counter>(3);
  Watched watched(counter);
  int changes = 0;
  // Subscribed after Watched has initialised the counter, so just the two sets below can count.
  // Set(3) is the one change; Set(7) meets a frozen condition and leaves the value at 3.
  counter->OnChanged.Subscribe([&] { ++changes; });
  counter->Set(3);
  counter->Set(7);
  EXPECT_EQ(counter->GetCurrentValue(), 3);
  EXPECT_TRUE(counter->WasSatisfied());
  EXPECT_FALSE(counter->IsActive());
  EXPECT_EQ(changes, 1);
  counter->Initialize();  // a second initialise does nothing
  EXPECT_EQ(watched.satisfied, 1);
}

// Each pair of numbers makes its comparison true, such as 1 against 2 for Smaller. The false
// answer before Initialize can therefore come only from the condition not being initialised yet.
TEST(ConditionProtocolTest, ComparatorsAnswerFalseBeforeInitialize) {
  struct Case {
    const char* name;
    std::shared_ptr<ValueCondition<int>> condition;
    int current;
    int target;
  };
  const std::vector<Case> cases = {
      {"Equal", std::make_shared<EqualCondition<int>>(), 2, 2},
      {"NotEqual", std::make_shared<NotEqualCondition<int>>(), 1, 2},
      {"Smaller", std::make_shared<SmallerCondition<int>>(), 1, 2},
      {"SmallerOrEqual", std::make_shared<SmallerOrEqualCondition<int>>(), 2, 2},
      {"Bigger", std::make_shared<BiggerCondition<int>>(), 3, 2},
      {"BiggerOrEqual", std::make_shared<BiggerOrEqualCondition<int>>(), 2, 2},
  };
  Implementations::Conditions::RegisterConditionsTypes(Engine::TypeRegistry::Instance());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The values enter through the serialised fields, which the six comparators share, so one loop
    // body serves them all.
    Engine::Json json = {{"_satisfyingValue", c.target}, {"_currentValue", c.current}};
    auto reader = Engine::JsonArchive::Reader(json, "case");
    c.condition->Serialize(reader);
    EXPECT_FALSE(c.condition->IsSatisfying());
    int satisfied = 0;
    c.condition->OnSatisfied.Subscribe([&](Condition&) { ++satisfied; });
    // Unlike a NotCondition, these comparators are expected to initialise without an Inject call.
    c.condition->Initialize();
    EXPECT_TRUE(c.condition->IsSatisfying());
    EXPECT_EQ(satisfied, 1);
  }
}

TEST(ConditionProtocolTest, RestoredSatisfiedConditionStaysSilentAndInactive) {
  Implementations::Conditions::RegisterConditionsTypes(Engine::TypeRegistry::Instance());
  // The record is repeatable, marked active, and its value 4 meets the target 1, so everything but
  // _wasSatisfied speaks for a report. The saved satisfaction must win: no report, and inactive
  // after initialise.
  Engine::Json json = {{"c",
                          {{"$type", "Implementations.Conditions.BiggerOrEqualCondition`1[[System.Int32, "
                                     "System.Private.CoreLib]], Game"},
                           {"_isRepeatable", true},
                           {"_wasSatisfied", true},
                           {"_isActive", true},
                           {"_satisfyingValue", 1},
                           {"_currentValue", 4}}}};
  std::shared_ptr<Condition> restored;
  auto reader = Engine::JsonArchive::Reader(json, "record");
  reader.Field("c", restored);
  ASSERT_NE(restored, nullptr);
  EXPECT_FALSE(restored->Initialized());
  Watched watched(restored);
  EXPECT_EQ(watched.satisfied, 0);
  EXPECT_FALSE(restored->IsActive());
}

TEST(ConditionProtocolTest, NotMustBeInjectedBeforeInitialize) {
  // CopyInstance yields a Not that has not been injected, while its child keeps both numbers, 2
  // and 5.
  auto copy = std::make_shared<NotCondition>(std::make_shared<Counter>(5, 2))->CopyInstance();
  try {
    copy->Initialize();
    FAIL() << "an uninjected Not initialised";
  } catch (const std::logic_error& error) {
    // The message ends with the progress text of the child, current value before target. Checking
    // it is why the test catches the exception by hand instead of using EXPECT_THROW.
    EXPECT_STREQ(error.what(), "The condition was not constructed! 2/5");
  }
  // The condition counts as initialised even though Initialize threw, so a caller cannot use this
  // flag to tell that initialising succeeded.
  EXPECT_TRUE(copy->Initialized());
}

TEST(ConditionProtocolTest, CopiesAreDeepAndIndependent) {
  auto first = std::make_shared<Counter>(3);
  auto original = std::make_shared<AndCondition>(
      std::vector<std::shared_ptr<Condition>>{first, std::make_shared<NotCondition>(std::make_shared<Counter>(9))});
  original->SetRepeatable(true);
  auto copy = std::dynamic_pointer_cast<AndCondition>(original->CopyInstance());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsRepeatable());
  ASSERT_EQ(copy->Conditions().size(), 2u);
  EXPECT_NE(copy->Conditions()[0], first);
  EXPECT_EQ(copy->Conditions()[0]->ToString(), "0/3");
  ASSERT_NE(dynamic_cast<NotCondition*>(copy->Conditions()[1].get()), nullptr);
  EXPECT_FALSE(copy->Initialized());

  Watched original_watched(original);
  Watched copy_watched(copy);
  // Completes the original only: its first child reaches 3 and its Not holds because 0 is below 9.
  // The first child of the copy is a separate object still at 0, so the copy stays silent.
  first->Set(3);
  EXPECT_EQ(original_watched.satisfied, 1);
  EXPECT_EQ(copy_watched.satisfied, 0);
}

TEST(ConditionProtocolTest, CompositesPassChildChangesOn) {
  auto child = std::make_shared<Counter>(3, 0, true);
  auto notCondition = std::make_shared<NotCondition>(child);
  auto andCondition = std::make_shared<AndCondition>(std::vector<std::shared_ptr<Condition>>{notCondition});
  // The Not already holds at 0, so the And is satisfied during initialise. If it were one-shot it
  // would be finished before the first Set and could not pass on later changes.
  andCondition->SetRepeatable(true);
  int changes = 0;
  Watched watched(andCondition);
  andCondition->OnChanged.Subscribe([&] { ++changes; });
  child->Set(1);
  child->Set(4);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(andCondition->IsSatisfying());
}

TEST(ConditionProtocolTest, RecordRoundTripsTheTree) {
  Implementations::Conditions::RegisterConditionsTypes(Engine::TypeRegistry::Instance());
  // A plain registered type instead of Counter, which is local to these tests and has no type name
  // to write into a record.
  auto value = std::make_shared<BiggerOrEqualCondition<int>>();
  value->SetSatisfyingValue(4);
  std::shared_ptr<Condition> tree = std::make_shared<OrCondition>(
      std::vector<std::shared_ptr<Condition>>{std::make_shared<NotCondition>(value), std::make_shared<VoidCondition>()});
  Engine::Json json;
  auto writer = Engine::JsonArchive::Writer(json);
  writer.Field("c", tree);
  EXPECT_EQ(json["c"]["$type"], "Implementations.Conditions.OrCondition, Game");
  // Nobody called SetRepeatable on this Not, so the record shows that true is its default.
  EXPECT_EQ(json["c"]["_conditions"]["$values"][0]["_isRepeatable"], true);
  EXPECT_EQ(json["c"]["_conditions"]["$values"][0]["_condition"]["_satisfyingValue"], 4);

  std::shared_ptr<Condition> read;
  auto reader = Engine::JsonArchive::Reader(json, "record");
  reader.Field("c", read);
  Engine::Json again;
  auto rewriter = Engine::JsonArchive::Writer(again);
  rewriter.Field("c", read);
  // Writing what was read and comparing the two records checks the whole tree, nested children
  // included, without needing equality on conditions.
  EXPECT_EQ(again, json);
}

TEST(ConditionProtocolTest, NotWithoutChildIsRefusedOnRead) {
  Implementations::Conditions::RegisterConditionsTypes(Engine::TypeRegistry::Instance());
  Engine::Json json = {{"c", {{"$type", "Implementations.Conditions.NotCondition, Game"}}}};
  std::shared_ptr<Condition> read;
  auto reader = Engine::JsonArchive::Reader(json, "quests.json");
  // EXPECT_THROW catches by base type, so an exception derived from std::exception also passes.
  EXPECT_THROW(reader.Field("c", read), std::exception);
}

}  // namespace
