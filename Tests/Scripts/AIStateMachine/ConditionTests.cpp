/*
 * Checks the state conditions in three ways: by their answers, by how they pass injection on to
 * their children, and by how they are read from JSON and written back. The composite tests use
 * children that count their checks, so that stopping early can be seen as well as the result. The
 * injection test builds a nested tree and has each injectable leaf write its name into one shared
 * log. The JSON tests need the engine and state machine types in the registry before they read,
 * which their fixture sees to.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "AIStateMachine/Installers/AIStateMachineTypes.h"
#include "AIStateMachine/Specifics/BaseState.h"
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"
#include "AIStateMachine/Specifics/Conditions/FalseCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "AIStateMachine/Specifics/Conditions/OrCondition.h"
#include "AIStateMachine/Specifics/Conditions/PredicateCondition.h"
#include "AIStateMachine/Specifics/Conditions/StateComplatedCondition.h"
#include "AIStateMachine/Specifics/Conditions/TrueCondition.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Support/ContentFolder.h"

namespace {

using namespace Implementations::AI;
using Conditions = std::vector<std::shared_ptr<IStateCondition>>;

// Answers a fixed value and counts how often it was asked.
class CountingCondition final : public IStateCondition {
 public:
  explicit CountingCondition(bool value) : _value(value) {}
  bool Check() override {
    ++checks;
    return _value;
  }
  // Public so that `CountChecks` can read it after the composite has run.
  int checks = 0;

 private:
  bool _value;
};

// One list of child answers with the result and the number of children asked, for the and and for
// the or. The counts tell a composite that stops early from one that asks all its children and
// gets the same result.
struct CompositeCase {
  std::string name;
  std::vector<bool> children;
  bool andResult;
  int andChecked;  // children evaluated by the and
  bool orResult;
  int orChecked;
};

class CompositeConditionTest : public ::testing::TestWithParam<CompositeCase> {};

int CountChecks(const std::vector<std::shared_ptr<CountingCondition>>& children) {
  int total = 0;
  for (const auto& child : children) total += child->checks;
  return total;
}

TEST_P(CompositeConditionTest, AndAndOrTestChildrenInOrderAndStopEarly) {
  const CompositeCase& c = GetParam();
  std::vector<std::shared_ptr<CountingCondition>> forAnd, forOr;
  Conditions andList, orList;
  // The and and the or each get their own children, or the checks of one would be added to the
  // counts of the other.
  for (bool value : c.children) {
    forAnd.push_back(std::make_shared<CountingCondition>(value));
    forOr.push_back(std::make_shared<CountingCondition>(value));
    // The list shares ownership of the same object, so `forAnd` still sees the counts after the
    // check.
    andList.push_back(forAnd.back());
    orList.push_back(forOr.back());
  }
  AndCondition both(andList);
  OrCondition either(orList);

  EXPECT_EQ(both.Check(), c.andResult);
  EXPECT_EQ(CountChecks(forAnd), c.andChecked);
  EXPECT_EQ(either.Check(), c.orResult);
  EXPECT_EQ(CountChecks(forOr), c.orChecked);
  // Only a prefix is ever evaluated.
  for (std::size_t i = 1; i < forAnd.size(); ++i) EXPECT_LE(forAnd[i]->checks, forAnd[i - 1]->checks);
}

// An and stops at its first false and an or at its first true. With {false, true, true} the and
// asks 1 child and the or 2; with {true, false, true} it is 2 and 1. An empty list asks nobody:
// the and holds and the or does not. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, CompositeConditionTest,
                         ::testing::Values(CompositeCase{"Empty", {}, true, 0, false, 0},
                                           CompositeCase{"OneTrue", {true}, true, 1, true, 1},
                                           CompositeCase{"OneFalse", {false}, false, 1, false, 1},
                                           CompositeCase{"FalseFirst", {false, true, true}, false, 1, true, 2},
                                           CompositeCase{"TrueFirst", {true, false, true}, false, 2, true, 1},
                                           CompositeCase{"AllTrue", {true, true, true}, true, 3, true, 1},
                                           CompositeCase{"AllFalse", {false, false, false}, false, 1, false, 3}),
                         [](const auto& info) { return info.param.name; });

TEST(ConditionTest, SimpleConditionsAnswerAsTheirNamesSay) {
  EXPECT_TRUE(TrueCondition().Check());
  EXPECT_FALSE(FalseCondition().Check());
  EXPECT_FALSE(NotCondition(std::make_shared<TrueCondition>()).Check());
  EXPECT_TRUE(NotCondition(std::make_shared<FalseCondition>()).Check());

  bool answer = false;
  // The lambda captures `answer` by reference, so the second check shows that the predicate is
  // called again and its first answer not kept.
  PredicateCondition predicate([&answer] { return answer; });
  EXPECT_FALSE(predicate.Check());
  answer = true;
  EXPECT_TRUE(predicate.Check());
}

TEST(ConditionTest, StateCompletedFollowsTheStageOfItsState) {
  // Completes on its first `LogicUpdate`, so the condition can be checked on both sides of that
  // change.
  class Finishing : public BaseState {
   public:
    void LogicUpdate() override { _stage = StateStage::Completed; }
  };
  auto state = std::make_shared<Finishing>();
  StateComplatedCondition completed(state);
  EXPECT_FALSE(completed.Check());
  state->LogicUpdate();
  EXPECT_TRUE(completed.Check());
}

// Injection: each injectable child is injected in list order; others are left alone.
struct InjectionLog {
  std::vector<std::string> names;
};

// `Construct` receives the log from the container and writes down the name, so the order of the
// names is the order of injection.
class InjectedCondition final : public IStateCondition, public Engine::Injectable<InjectedCondition> {
 public:
  explicit InjectedCondition(std::string name) : _name(std::move(name)) {}
  bool Check() override { return true; }
  void Construct(InjectionLog& log) { log.names.push_back(_name); }

 private:
  std::string _name;
};

TEST(ConditionInjectionTest, CompositesInjectTheirChildrenInListOrder) {
  auto inject = [](const std::string& name) { return std::make_shared<InjectedCondition>(name); };
  auto root = std::make_shared<AndCondition>(Conditions{
      inject("first"),
      std::make_shared<NotCondition>(inject("negated")),
      std::make_shared<PredicateCondition>([] { return true; }),
      std::make_shared<OrCondition>(Conditions{inject("nested 1"), inject("nested 2")}),
      inject("last"),
  });

  // The test keeps its own pointer to the registered log, to read the names after the injection.
  auto log = std::make_shared<InjectionLog>();
  Engine::ContainerBuilder builder;
  builder.RegisterInstance(log);
  const std::unique_ptr<Engine::Resolver> scope = builder.Build();
  // The root is handled through the condition interface, so the cast has to find `IInjectable` at
  // run time. On a reference, a failed cast throws `std::bad_cast` and fails the test.
  IStateCondition& asCondition = *root;
  scope->Inject(dynamic_cast<Engine::IInjectable&>(asCondition));

  // The order is depth first: both nested names come before "last". The predicate condition
  // between "negated" and "nested 1" adds no name.
  EXPECT_EQ(log->names, (std::vector<std::string>{"first", "negated", "nested 1", "nested 2", "last"}));
}

class ConditionJsonTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so both registrations must bear being repeated in one
  // process.
  void SetUp() override {
    TestSupport::RegisterEngineTypes();
    RegisterAIStateMachineTypes(Engine::TypeRegistry::Instance());
  }

  static std::shared_ptr<IStateCondition> Read(const std::string& text) {
    std::shared_ptr<IStateCondition> condition;
    Engine::FromJson(Engine::ParseJson(text, "graph.json"), condition, "graph.json");
    return condition;
  }
};

TEST_F(ConditionJsonTest, AuthoredConditionTreesReadThroughTheRegistryAndWriteBackAlike) {
  // The tree reads as false or (true and not false), which holds. The two lists carry different
  // `$type` texts, a full generic name and plain "List", and both must be accepted.
  const std::string text = R"({"$type": "Implementations.AI.OrCondition, Game", "_conditions": {
      "$type": "System.Collections.Generic.List`1[[Implementations.AI.IStateCondition, Game]], System.Private.CoreLib",
      "$values": [
        {"$type": "Implementations.AI.FalseCondition, Game"},
        {"$type": "Implementations.AI.AndCondition, Game", "_conditions": {"$type": "List", "$values": [
          {"$type": "Implementations.AI.TrueCondition, Game"},
          {"$type": "Implementations.AI.NotCondition, Game",
           "_stateCondition": {"$type": "Implementations.AI.FalseCondition, Game"}}]}}]}})";
  const std::shared_ptr<IStateCondition> condition = Read(text);
  ASSERT_NE(std::dynamic_pointer_cast<OrCondition>(condition), nullptr);
  EXPECT_TRUE(condition->Check());

  const Engine::Json written = Engine::ToJson(condition);
  EXPECT_EQ(written["$type"], "Implementations.AI.OrCondition, Game");
  // Index 1 is the and condition, and index 1 within it the not condition, so the next check
  // reaches the deepest node.
  const Engine::Json& inner = written["_conditions"]["$values"][1];
  EXPECT_EQ(inner["_conditions"]["$values"][1]["_stateCondition"]["$type"], "Implementations.AI.FalseCondition, Game");
  EXPECT_TRUE(Read(written.dump())->Check());
}

TEST_F(ConditionJsonTest, ATypeThatIsNoConditionFailsTheReadAtItsPath) {
  const std::string text = R"({"$type": "Implementations.AI.NotCondition, Game",
      "_stateCondition": {"$type": "Engine.ISerializable, Engine"}})";
  try {
    Read(text);
    // `FAIL` is reached only when the read did not throw, and it leaves the test at once.
    FAIL() << "expected a JSON error";
  } catch (const Engine::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("_stateCondition"), std::string::npos) << error.what();
  }
}

}  // namespace
