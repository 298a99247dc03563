/*
 * Checks the state machine that plays an animator controller: transitions, fades, clip events,
 * layers, warnings and clip sampling. The fixture turns the machine's three events into text lines
 * in one log, so a test can compare what was raised and in which order. Time moves only through
 * Advance, in steps of 1/64 s, so durations become exact step counts: 0.75 s is 48 steps. Most
 * expected counts follow from clip lengths and event times in Dummy.controller.json and change
 * with them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneTypes.h"
#include "Support/TestContent.h"

using namespace Engine;

namespace {

// A binary fraction, so that state times land exactly on authored event times.
constexpr float kStep = 1.0f / 64.0f;

// Built on the first call and then shared as const, so the types are registered once for these
// tests.
const TypeRegistry& Registry() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    RegisterSceneTypes(r);
    RegisterAnimationTypes(r);
    return r;
  }();
  return registry;
}

// Loaded once and handed out as const: the machines share the authored data, while current state,
// parameters and weights belong to each machine.
std::shared_ptr<const AnimatorController> DummyController() {
  static auto controller = TestSupport::LoadContent<AnimatorController>("Animation/Dummy.controller.json", Registry());
  return controller;
}

// GoogleTest builds a new fixture for each test, so machine and log start fresh. Layers are logged
// by index, as in "enter 0 Attack".
class AnimatorStateMachineTest : public ::testing::Test {
 protected:
  AnimatorStateMachineTest() {
    // The handlers are added once the machine exists, so nothing raised while it was being built
    // is in the log. An event with a string parameter reads "event Attack:Melee in Attack", one
    // without reads "event Shoot in Shoot".
    machine.OnAnimationEvent.Subscribe([this](const AnimationEventInfo& e) {
      log.push_back("event " + e.name + (e.stringParameter.empty() ? "" : ":" + e.stringParameter) + " in " + e.state);
    });
    machine.OnStateEntered.Subscribe(
        [this](const AnimatorStateChange& c) { log.push_back("enter " + std::to_string(c.layer) + " " + c.state); });
    machine.OnStateExited.Subscribe(
        [this](const AnimatorStateChange& c) { log.push_back("exit " + std::to_string(c.layer) + " " + c.state); });
  }

  void Step(int count) {
    for (int i = 0; i < count; ++i) machine.Advance(kStep);
  }

  AnimatorStateMachine machine{DummyController(), "Dummy (7)"};
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AnimatorStateMachineTest, TriggerTakesItsTransitionAndTheStatesEventIsRaisedAtItsTime) {
  // Moves into Idle first, so that the trigger is set in the middle of a running state; the clear
  // then leaves only what follows from it.
  Step(10);
  log.clear();

  machine.SetTrigger("Attack");
  // The step that takes the transition already counts as the first step of Attack, so 22 more make
  // 23 and the next one is the 24th.
  Step(1);
  EXPECT_EQ(machine.CurrentState(0).name, "Attack");
  EXPECT_FALSE(machine.IsTriggerSet("Attack")) << "a transition uses up its trigger";
  // This transition is a cut, done within one step, so the old state is left before the new one is
  // entered.
  EXPECT_EQ(log, (Lines{"exit 0 Idle", "enter 0 Attack"}));

  // The event sits at 0.375 s of the clip: the 24th step of the state reaches it.
  Step(22);
  EXPECT_EQ(log.size(), 2u);
  Step(1);
  EXPECT_EQ(log.back(), "event Attack:Melee in Attack");

  // At its end (exit time 1, 0.75 s) the state fades back to Idle over 0.125 s.
  Step(23);
  EXPECT_FALSE(machine.IsInTransition(0));
  Step(1);
  EXPECT_TRUE(machine.IsInTransition(0));
  EXPECT_EQ(machine.NextState(0).name, "Idle");
  // The fade began on the 48th step, which ended exactly at the exit time, so its 0.125 s are the
  // 8 steps after that: 7 leave it running and the next ends it.
  Step(7);
  EXPECT_TRUE(machine.IsInTransition(0));
  Step(1);
  EXPECT_FALSE(machine.IsInTransition(0));
  EXPECT_EQ(machine.CurrentState(0).name, "Idle");
  // A fade reverses the order of a cut: Idle is entered when the fade starts, and Attack is left
  // only when it ends.
  EXPECT_EQ(log,
            (Lines{"exit 0 Idle", "enter 0 Attack", "event Attack:Melee in Attack", "enter 0 Idle", "exit 0 Attack"}));
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionOnAHeldBoolEntersItsTargetOnce) {
  machine.SetBool("Dead", true);
  // The bool stays true for all 64 steps. Were the transition taken again from Death itself, the
  // time would fall back and "enter 0 Death" would be logged more than once.
  Step(64);
  EXPECT_EQ(machine.CurrentState(0).name, "Death");
  EXPECT_FLOAT_EQ(machine.CurrentState(0).normalizedTime, 64 * kStep) << "the state was restarted";
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter 0 Death"), 1);
}

TEST_F(AnimatorStateMachineTest, CrossFadeReachesItsTargetAfterItsDuration) {
  struct Case {
    const char* name;
    std::function<void(AnimatorStateMachine&)> start;
    int fadeSteps;
  };
  // Idle lasts 1 s, so a quarter of it is 16 steps, whether asked for or authored.
  const Case cases[] = {
      {"called", [](AnimatorStateMachine& m) { m.CrossFade("Run", 0.25f); }, 16},
      {"called on a named layer", [](AnimatorStateMachine& m) { m.CrossFade("Run", 0.5f, 0); }, 32},
      {"authored on a bool", [](AnimatorStateMachine& m) { m.SetBool("Move", true); }, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Returns to Idle, since the previous case ended in Run; the clear then drops the lines logged
    // so far.
    machine.Rebind();
    log.clear();
    c.start(machine);
    // The authored fade counts the step that takes it as its first, just as the called ones do, so
    // one formula serves all the cases.
    Step(c.fadeSteps - 1);
    EXPECT_TRUE(machine.IsInTransition(0));
    EXPECT_EQ(machine.CurrentState(0).name, "Idle");
    EXPECT_EQ(machine.NextState(0).name, "Run");
    Step(1);
    EXPECT_FALSE(machine.IsInTransition(0));
    EXPECT_EQ(machine.CurrentState(0).name, "Run");
    // The target runs from the start of the fade, not from its end. After 16 steps Run has played
    // 0.25 s of its 0.5 s clip, which gives 0.5; after 32 steps it gives 1.
    EXPECT_FLOAT_EQ(machine.CurrentState(0).normalizedTime, c.fadeSteps * kStep / 0.5f);
    // Events of Run may be logged during the fade, so only the first and the last line are fixed.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "enter 0 Run");
    EXPECT_EQ(log.back(), "exit 0 Idle");
  }
}

TEST_F(AnimatorStateMachineTest, ACrossFadeCutShortFadesOnFromItsTarget) {
  machine.SetBool("Move", true);
  machine.CrossFade("Run", 0.25f);
  // Half of the first fade, which takes 16 steps.
  Step(8);
  log.clear();
  machine.CrossFade("Attack", 0.5f);  // half of Run's 0.5 s: 16 steps
  // Both lines are logged by the CrossFade call itself, before any step: Idle is dropped at once
  // and Run, the old target, becomes the state faded from.
  EXPECT_EQ(log, (Lines{"exit 0 Idle", "enter 0 Attack"}));
  EXPECT_EQ(machine.CurrentState(0).name, "Run");
  // The length is taken from Run, now the current state. Measured against Idle's 1 s, the same 0.5
  // would give 32 steps and the fade would still be running below.
  Step(15);
  EXPECT_TRUE(machine.IsInTransition(0));
  Step(1);
  EXPECT_EQ(machine.CurrentState(0).name, "Attack");
  EXPECT_FALSE(machine.IsInTransition(0));
}

TEST_F(AnimatorStateMachineTest, LoopingClipsRaiseEventsOncePerPassAndPlayFromLaterTimeSkipsEarlierOnes) {
  machine.SetBool("Move", true);  // Run would otherwise fade back to Idle
  machine.Play("Run");
  // Drops the lines that Play logged. The footstep at the start of the clip is still to come,
  // because the first step raises it, not Play.
  log.clear();
  Step(64);  // two passes of the 0.5 s clip, ending exactly where a third begins
  // The 64th step lands on 1.0 s, the start of the third pass, so the left foot is logged a third
  // time and the right foot only twice.
  EXPECT_EQ(log, (Lines{"event Footstep:Left in Run", "event Footstep:Right in Run", "event Footstep:Left in Run",
                        "event Footstep:Right in Run", "event Footstep:Left in Run"}));

  struct Case {
    float from;
    bool raised;
  };
  // The attack event is at half of the clip.
  for (const Case c : {Case{0.4f, true}, Case{0.5f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.from);
    // The start is a fraction of the clip: 0.4 of 0.75 s is 0.3 s, before the event at 0.375 s. A
    // start of 0.5 lies exactly on the event and still raises it, and 0.6 is 0.45 s, past it.
    machine.Play("Attack", 0, c.from);
    log.clear();
    // 40 steps are 0.625 s, enough to run from any of these starts past the end of the clip, so a
    // wrongly repeated event would be counted too.
    Step(40);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event Attack:Melee in Attack"), c.raised ? 1 : 0);
  }
}

TEST_F(AnimatorStateMachineTest, EveryConditionModeTestsItsParameter) {
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    std::function<void(AnimatorStateMachine&)> set;
    bool taken;
  };
  // The limits are strict: a Float of exactly 0.5 is neither Greater nor Less than 0.5. Rows that
  // set nothing test the starting values: false for a Bool, and 0 for an Int, which is therefore
  // NotEqual to 2.
  const Case cases[] = {
      {"Bool", "If", 0.0f, [](auto& m) { m.SetBool("p", true); }, true},
      {"Bool", "If", 0.0f, [](auto&) {}, false},
      {"Bool", "IfNot", 0.0f, [](auto&) {}, true},
      {"Bool", "IfNot", 0.0f, [](auto& m) { m.SetBool("p", true); }, false},
      {"Trigger", "If", 0.0f, [](auto& m) { m.SetTrigger("p"); }, true},
      {"Trigger", "If", 0.0f,
       [](auto& m) {
         // Set and withdrawn before any step, so the transition never sees the trigger.
         m.SetTrigger("p");
         m.ResetTrigger("p");
       },
       false},
      {"Float", "Greater", 0.5f, [](auto& m) { m.SetFloat("p", 0.51f); }, true},
      {"Float", "Greater", 0.5f, [](auto& m) { m.SetFloat("p", 0.5f); }, false},
      {"Float", "Less", 0.5f, [](auto& m) { m.SetFloat("p", 0.49f); }, true},
      {"Float", "Less", 0.5f, [](auto& m) { m.SetFloat("p", 0.5f); }, false},
      {"Int", "Greater", 2.0f, [](auto& m) { m.SetInteger("p", 3); }, true},
      {"Int", "Greater", 2.0f, [](auto& m) { m.SetInteger("p", 2); }, false},
      {"Int", "Less", 2.0f, [](auto& m) { m.SetInteger("p", 1); }, true},
      {"Int", "Equals", 2.0f, [](auto& m) { m.SetInteger("p", 2); }, true},
      {"Int", "Equals", 2.0f, [](auto& m) { m.SetInteger("p", 3); }, false},
      {"Int", "NotEqual", 2.0f, [](auto& m) { m.SetInteger("p", 2); }, false},
      {"Int", "NotEqual", 2.0f, [](auto&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + std::to_string(c.taken));
    // nlohmann::json makes an object of a braced list whose elements are all pairs led by a
    // string, and an array of other lists. The extra braces around the single parameter, layer,
    // transition and condition are what make them arrays of one.
    Json json = {{"_name", "Conditions"},
                 {"_parameters", {{{"_name", "p"}, {"_type", c.type}}}},
                 {"_layers",
                  {{{"_name", "Base"},
                    {"_states", {{{"_name", "A"}}, {{"_name", "B"}}}},
                    {"_transitions",
                     {{{"_from", "A"},
                       {"_to", "B"},
                       {"_conditions", {{{"_parameter", "p"}, {"_mode", c.mode}, {"_threshold", c.threshold}}}}}}}}}}};
    auto controller = std::make_shared<AnimatorController>();
    FromJson(json, *controller, "conditions.json", Registry());
    AnimatorStateMachine m(controller, "Probe");
    c.set(m);
    // One step is enough, because the transition names no duration and no exit time: it is taken
    // as a cut or not at all.
    m.Advance(kStep);
    EXPECT_EQ(m.CurrentState(0).name, c.taken ? "B" : "A");
  }
}

TEST_F(AnimatorStateMachineTest, OnlyWeightedLayersRaiseEventsAndTheBaseLayerAlwaysWeighsOne) {
  const int pistol = machine.LayerIndex("Pistol Layer");
  ASSERT_EQ(pistol, 1);
  EXPECT_EQ(machine.LayerCount(), 2);
  EXPECT_EQ(machine.LayerName(pistol), "Pistol Layer");
  // An unknown layer name gives -1, not a valid index.
  EXPECT_EQ(machine.LayerIndex("Sniper Layer"), -1);

  machine.SetTrigger("Shoot");
  Step(1);
  // A layer of weight 0 still runs its states and takes transitions; only its clip events are held
  // back.
  EXPECT_EQ(machine.CurrentState(pistol).name, "Shoot");
  EXPECT_EQ(std::count(log.begin(), log.end(), "event Shoot in Shoot"), 0) << "a layer of weight 0 is silent";

  // As the game switches weapon layers: the named one at 1, every other at 0.
  for (int layer = 0; layer < machine.LayerCount(); ++layer)
    machine.SetLayerWeight(layer, layer == pistol ? 1.0f : 0.0f);
  // The loop set layer 1 to 1 and asked for 0 on layer 0, yet the base layer still reports 1.
  EXPECT_EQ(machine.LayerWeight(0), 1.0f);
  EXPECT_EQ(machine.LayerWeight(pistol), 1.0f);
  Step(16);  // back to Aim at the end of the 0.25 s shot
  EXPECT_EQ(machine.CurrentState(pistol).name, "Aim");
  log.clear();
  machine.SetTrigger("Shoot");
  Step(1);
  // The event is logged on the very step that enters Shoot, and after the enter line, so a handler
  // already knows the state it belongs to.
  EXPECT_EQ(log, (Lines{"exit 1 Aim", "enter 1 Shoot", "event Shoot in Shoot"}));
}

TEST_F(AnimatorStateMachineTest, UnknownKeysWarnOnceNamingTheObjectAndKeyAndChangeNothing) {
  struct Case {
    const char* key;
    std::function<void(AnimatorStateMachine&)> call;
  };
  const Case cases[] = {
      {"'Jump'", [](auto& m) { m.SetTrigger("Jump"); }},
      {"'Jump'", [](auto& m) { EXPECT_FALSE(m.IsTriggerSet("Jump")); }},
      {"'Move'", [](auto& m) { m.SetFloat("Move", 2.0f); }},  // a bool, not a float
      {"'Speed'", [](auto& m) { EXPECT_EQ(m.GetFloat("Speed"), 0.0f); }},
      {"'Combo'", [](auto& m) { m.SetInteger("Combo", 3); }},
      {"'Grounded'", [](auto& m) { EXPECT_FALSE(m.GetBool("Grounded")); }},
      {"'Dance'", [](auto& m) { m.Play("Dance"); }},
      {"'Dance'", [](auto& m) { m.CrossFade("Dance", 0.2f, 0); }},
      {"layer 5", [](auto& m) { m.SetLayerWeight(5, 1.0f); }},
      {"'Wave'", [](auto& m) { EXPECT_TRUE(m.SampleClip("Wave", 0.0f).empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new machine for each case, because a warning is given once per machine and key: on a
    // shared one the second 'Jump' case would log nothing.
    AnimatorStateMachine m(DummyController(), "Dummy (7)");
    LogCapture capture;
    c.call(m);
    // The same call again must add no second warning; the step after it shows that the failed call
    // left nothing behind to act on later.
    c.call(m);
    m.Advance(kStep);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Dummy (7)"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.key));
    EXPECT_EQ(m.CurrentState(0).name, "Idle");
    EXPECT_FALSE(m.IsInTransition(0));
  }
}

TEST_F(AnimatorStateMachineTest, HandlersMayDriveTheMachineWhileItRaises) {
  // Plays another state from inside the event, while the machine is still working on the step that
  // raised it.
  machine.OnAnimationEvent.Subscribe([this](const AnimationEventInfo& e) {
    if (e.name == "Attack") machine.Play("Run");
  });
  // Held so that Run, once played by the handler, does not fade back to Idle.
  machine.SetBool("Move", true);
  machine.SetTrigger("Attack");
  // The event comes 24 steps into Attack, so steps remain after the handler has changed the state.
  // Were the old state carried on with, its event or its exit could be logged twice.
  Step(48);
  EXPECT_EQ(machine.CurrentState(0).name, "Run");
  EXPECT_EQ(std::count(log.begin(), log.end(), "event Attack:Melee in Attack"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit 0 Attack"), 1);
}

TEST_F(AnimatorStateMachineTest, ClipsAreListedAndSampledForStandUpPoses) {
  std::vector<std::string> names;
  for (const AnimationClip& clip : machine.Clips()) names.push_back(clip.Name());
  // The clips come in their authored order, so this list also fixes that order.
  EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Run", "Attack", "PistolShoot", "GetUpForward"}));

  struct Case {
    float time;
    float hipsHeight;
    float hipsPitchDegrees;
  };
  // Beyond the end the clip (which does not loop) holds its last key.
  for (const Case c : {Case{0.0f, 0.2f, 90.0f}, Case{0.5f, 0.6f, 45.0f}, Case{3.0f, 1.0f, 0.0f}}) {
    SCOPED_TRACE(c.time);
    // Sampled by clip name and time alone; no state has to be playing, and the result holds the
    // two bones that the clip moves.
    const std::vector<BonePose> pose = machine.SampleClip("GetUpForward", c.time);
    ASSERT_EQ(pose.size(), 2u);
    EXPECT_EQ(pose[0].bone, "Hips");
    EXPECT_NEAR(pose[0].position.y, c.hipsHeight, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[0].rotation)), c.hipsPitchDegrees, 1e-3f);
    EXPECT_EQ(pose[1].bone, "Head");
    EXPECT_NEAR(pose[1].position.z, 0.1f, 1e-6f);
  }

  // The ragdoll then plays its stand-up state from the start; it returns to Idle at its end.
  machine.Play("GetUpForward", 0, 0.0f);
  // 64 steps are exactly the clip's 1 s. Idle is current on that same step, so this return is a
  // cut, unlike the fade that ends Attack.
  Step(64);
  EXPECT_EQ(machine.CurrentState(0).name, "Idle");
}
