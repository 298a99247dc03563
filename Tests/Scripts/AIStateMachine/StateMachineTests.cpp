/*
 * Drives a state machine with states and conditions that write each step into one shared log, so
 * that the tests can compare whole sequences of calls. A logic frame runs the active state, then
 * tests the transitions of the state that is active after that step, in the order they were added,
 * and takes the first that holds. A physics frame runs the state alone. The tests cover what
 * happens when transitions, state changes or a reset arrive while a state is active, and what a
 * reset keeps. Most of them clear the log after the first `ChangeState`, so that only the frame
 * under test is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AIStateMachine/Specifics/BaseState.h"
#include "AIStateMachine/Specifics/BaseTransition.h"
#include "AIStateMachine/Specifics/Conditions/PredicateCondition.h"
#include "AIStateMachine/Specifics/Conditions/StateComplatedCondition.h"
#include "AIStateMachine/Specifics/StateMachine.h"

namespace {

using namespace Implementations::AI;
using Log = std::vector<std::string>;

// Records its steps; `onLogic` lets a test script what the per-frame step does.
class ScriptedState : public BaseState {
 public:
  // The log is held by reference and must outlive the state.
  ScriptedState(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

  void Enter(IStateMachine& machine) override {
    // The base call comes first: the tests rely on entering to set the machine and to put the
    // stage back to `Running`.
    BaseState::Enter(machine);
    _log.push_back(_name + ":Enter");
  }
  void Exit() override { _log.push_back(_name + ":Exit"); }
  void LogicUpdate() override {
    _log.push_back(_name + ":Logic");
    // Called after the log entry, so whatever the script triggers appears behind "Logic" in the
    // log.
    if (onLogic) onLogic(*this);
  }
  void PhysicsUpdate() override { _log.push_back(_name + ":Physics"); }

  void Complete() { _stage = StateStage::Completed; }
  IStateMachine* Machine() const { return _stateMachine; }

  std::function<void(ScriptedState&)> onLogic;

 private:
  Log& _log;
  std::string _name;
};

// The answer of a scripted condition, set by the test.
struct Switch {
  bool value = false;
};

// Two unrelated data classes, so that a read with the wrong class can be tested.
class DataRecord : public Implementations::Fundamentals::IData {};
class OtherRecord : public Implementations::Fundamentals::IData {};

class StateMachineTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedState> Make(const std::string& name) { return std::make_shared<ScriptedState>(log, name); }

  // Logs "check:" and the name each time it is asked, which shows the conditions that were tested
  // and their order. The flag is captured by reference, so a test can change it later, and it must
  // live as long as the condition is checked.
  std::shared_ptr<IStateCondition> When(const std::string& name, const Switch& flag) {
    return std::make_shared<PredicateCondition>([this, name, &flag] {
      log.push_back("check:" + name);
      return flag.value;
    });
  }

  void Link(const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to,
            std::shared_ptr<IStateCondition> condition) {
    machine.AddTransition(std::make_shared<BaseTransition>(from, to, std::move(condition)));
  }

  // Declared before the machine and so destroyed after it: states released by the machine still
  // refer to a living log.
  Log log;
  StateMachine machine;
};

TEST_F(StateMachineTest, ChangeStateExitsTheOldStateThenEntersTheNewOneWithTheirEvents) {
  auto a = Make("A");
  auto b = Make("B");
  machine.OnStateExit.Subscribe([this](const std::shared_ptr<IState>& s) { log.push_back(s == nullptr ? "?" : "exited"); });
  machine.OnStateEnter.Subscribe([this](const std::shared_ptr<IState>& s) { log.push_back(s == nullptr ? "?" : "entered"); });

  // Nothing is active yet, so the first change logs no exit.
  machine.ChangeState(a);
  machine.ChangeState(b);
  EXPECT_EQ(log, (Log{"A:Enter", "entered", "A:Exit", "exited", "B:Enter", "entered"}));
  EXPECT_EQ(machine.ActiveState(), b);
  EXPECT_EQ(b->Machine(), &machine);

  // Changing to the active state exits and re-enters it.
  log.clear();
  // Completing the state first gives the check on `Running` its meaning: only the new entry can
  // have put the stage back.
  b->Complete();
  machine.ChangeState(b);
  EXPECT_EQ(log, (Log{"B:Exit", "exited", "B:Enter", "entered"}));
  EXPECT_EQ(b->Stage(), StateStage::Running);
}

TEST_F(StateMachineTest, AFrameRunsTheStateThenTakesOnlyTheFirstTransitionThatHolds) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  Switch toB, toC, later;
  toC.value = true;
  later.value = true;
  // The first transition is tested and fails, the second is taken, and the third is not even
  // tested although its flag is set.
  Link(a, b, When("A->B", toB));
  Link(a, c, When("A->C", toC));
  Link(a, b, When("A->B again", later));
  machine.ChangeState(a);
  log.clear();

  machine.LogicUpdate();
  EXPECT_EQ(log, (Log{"A:Logic", "check:A->B", "check:A->C", "A:Exit", "C:Enter"}));
  EXPECT_EQ(machine.ActiveState(), c);

  // Transitions of other states are never looked at; a state without any is final.
  log.clear();
  machine.LogicUpdate();
  EXPECT_EQ(log, (Log{"C:Logic"}));
}

TEST_F(StateMachineTest, AtMostOneTransitionIsTakenPerFrame) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  // Both flags hold from the start, so a machine that went on testing after a change would reach C
  // within the first frame.
  Switch always{true};
  Link(a, b, When("A->B", always));
  Link(b, c, When("B->C", always));
  machine.ChangeState(a);

  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveState(), b);
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveState(), c);
}

TEST_F(StateMachineTest, TransitionsAddedWhileTheirSourceIsActiveAreTestedFromTheNextFrame) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  Switch always{true};
  Switch never;
  // The state is entered before it has any transition, so the machine must look them up afresh
  // instead of settling on an empty list at entry.
  machine.ChangeState(a);
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveState(), a) << "no transitions yet";

  Link(a, c, When("A->C", never));
  Link(a, b, When("A->B", always));
  log.clear();
  machine.LogicUpdate();
  EXPECT_EQ(log, (Log{"A:Logic", "check:A->C", "check:A->B", "A:Exit", "B:Enter"}));

  // After a reset, transitions added for the state entered again are tested too.
  machine.Reset();
  // Here too the state is entered first and its transition added afterwards, this time on a
  // machine that was reset.
  machine.ChangeState(b);
  Link(b, c, When("B->C", always));
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveState(), c);
}

TEST_F(StateMachineTest, ATransitionToItsOwnSourceExitsAndReentersTheState) {
  auto a = Make("A");
  // The condition watches the stage of the very state that the transition leaves and enters.
  Link(a, a, std::make_shared<StateComplatedCondition>(a));
  a->onLogic = [](ScriptedState& s) { s.Complete(); };
  machine.ChangeState(a);
  log.clear();

  // The step completes the state, and its completion is seen in the same frame.
  machine.LogicUpdate();
  EXPECT_EQ(log, (Log{"A:Logic", "A:Exit", "A:Enter"}));
  EXPECT_EQ(a->Stage(), StateStage::Running);
}

TEST_F(StateMachineTest, AStateThatChangesTheMachineInItsStepHasTheNewStatesTransitionsTested) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  Switch never, always{true};
  // This flag is set, so had the machine kept the transitions of the state it started the frame
  // with, it would end in C.
  Link(a, c, When("A->C", always));
  Link(b, c, When("B->C", never));
  a->onLogic = [b](ScriptedState& s) { s.Machine()->ChangeState(b); };
  machine.ChangeState(a);
  log.clear();

  machine.LogicUpdate();
  // "check:A->C" is missing, while "check:B->C" shows that B's transitions are tested in the frame
  // it became active.
  EXPECT_EQ(log, (Log{"A:Logic", "A:Exit", "B:Enter", "check:B->C"}));
  EXPECT_EQ(machine.ActiveState(), b);
}

TEST_F(StateMachineTest, AStateHeldOnlyByTheMachineMayResetItFromItsOwnStep) {
  {
    // The local pointers end with this block, which leaves the machine and its transition as the
    // owners of the states.
    auto a = Make("A");
    auto b = Make("B");
    Switch always{true};
    Link(a, b, When("A->B", always));
    // The reset drops those owners while A's own step is still running. The machine has to hold
    // the state until the step returns, or `Complete` would write to a destroyed object.
    a->onLogic = [this](ScriptedState& s) {
      machine.Reset();
      s.Complete();  // still alive after the reset
    };
    machine.ChangeState(a);
  }
  log.clear();

  machine.LogicUpdate();  // the step drops the last owners of its own state
  // No "check:" entry follows: after the reset there is neither an active state nor a transition
  // left to test.
  EXPECT_EQ(log, (Log{"A:Logic", "A:Exit"}));
  EXPECT_EQ(machine.ActiveState(), nullptr);
  EXPECT_EQ(machine.ActiveStateName(), "None");
}

TEST_F(StateMachineTest, ThePhysicsStepTicksTheActiveStateAndTestsNoTransition) {
  // With no active state the call must simply return.
  machine.PhysicsUpdate();  // nothing active: nothing happens
  auto a = Make("A");
  auto b = Make("B");
  Switch always{true};
  Link(a, b, When("A->B", always));
  machine.ChangeState(a);
  log.clear();

  machine.PhysicsUpdate();
  EXPECT_EQ(log, (Log{"A:Physics"}));
  EXPECT_EQ(machine.ActiveState(), a);
}

TEST_F(StateMachineTest, InspectionTextsNameTheActiveStateAndItsStageAfterAFrameWithoutTransition) {
  EXPECT_EQ(machine.ActiveStateName(), "None");
  auto a = Make("A");
  auto b = Make("B");
  Switch toB;
  Link(a, b, When("A->B", toB));
  machine.ChangeState(a);

  machine.LogicUpdate();
  // The text is the name of the class, not the "A" given to this state.
  EXPECT_EQ(machine.ActiveStateName(), "ScriptedState");
  EXPECT_EQ(machine.ActiveStateStage(), "Running");

  a->onLogic = [](ScriptedState& s) { s.Complete(); };
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveStateStage(), "Completed");

  // Not refreshed in the frame a transition is taken.
  toB.value = true;
  // The frame takes the transition, so the text still shows A's stage although B is active; the
  // next frame without a transition brings it up to date.
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveState(), b);
  EXPECT_EQ(machine.ActiveStateStage(), "Completed");
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveStateStage(), "Running");
}

TEST_F(StateMachineTest, ResetExitsSilentlyForgetsStateAndTransitionsAndKeepsTheData) {
  auto a = Make("A");
  auto b = Make("B");
  Switch always{true};
  Link(a, b, When("A->B", always));
  auto record = std::make_shared<DataRecord>();
  machine.SetData("record", record);
  // Counts the exit events. The first frame moves from A to B and raises one, so the counter is
  // set back before the reset is measured.
  int exits = 0;
  machine.OnStateExit.Subscribe([&exits](const std::shared_ptr<IState>&) { ++exits; });
  machine.ChangeState(a);
  machine.LogicUpdate();
  exits = 0;
  log.clear();

  machine.Reset();
  // The state's own `Exit` still runs; only the event is left out.
  EXPECT_EQ(log, (Log{"B:Exit"}));
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(machine.ActiveState(), nullptr);
  EXPECT_EQ(machine.GetData<DataRecord>("record"), record);

  // Afterwards a frame only sets the inspection texts, even with the old states entered again.
  machine.LogicUpdate();
  EXPECT_EQ(machine.ActiveStateName(), "None");
  EXPECT_EQ(machine.ActiveStateStage(), "None");
  machine.ChangeState(a);
  log.clear();
  machine.LogicUpdate();
  // The old transition from A would hold, so the missing check shows that the reset has dropped
  // it.
  EXPECT_EQ(log, (Log{"A:Logic"}));
}

TEST_F(StateMachineTest, DataIsSetOrReplacedByKeyAndReadAsTheAskedClass) {
  auto first = std::make_shared<DataRecord>();
  auto second = std::make_shared<DataRecord>();
  // The second value under the same key replaces the first. Null may be stored too, and reads just
  // like an absent key.
  machine.SetData("target", first);
  machine.SetData("target", second);
  machine.SetData("empty", nullptr);
  machine.SetData("other", std::make_shared<OtherRecord>());

  EXPECT_EQ(machine.GetData<DataRecord>("target"), second);
  EXPECT_EQ(machine.GetData<DataRecord>("absent"), nullptr);
  EXPECT_EQ(machine.GetData<DataRecord>("empty"), nullptr);
  // A value of another class gives null instead of an error.
  EXPECT_EQ(machine.GetData<DataRecord>("other"), nullptr);
}

TEST_F(StateMachineTest, ATransitionWithoutSourceStateIsRefused) {
  Switch always{true};
  // The exception may come from building the transition or from adding it, as `Link` does both.
  EXPECT_THROW(Link(nullptr, Make("B"), When("x", always)), std::invalid_argument);
}

}  // namespace
